// The race camera's phases over a flat road: the opening sweep hands over to the follow in the
// frame it ends, the follow's distance and view grow with speed at their set rates, and a
// complete destroy's close-up blends back to the follow.
#include <gtest/gtest.h>

#include "core/settings/match_camera_setting.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "race/camera/camera_back_to_normal_movement.h"
#include "race/camera/camera_movement_in_car_collide.h"
#include "race/camera/camera_movement_in_race.h"
#include "race/camera/camera_movement_in_race_begin.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "tests/race/cars_fixture.h"

namespace game::testing {
namespace {

class CameraPhasesTest : public CarsFixture {
 protected:
  void SetUp() override {
    CarsFixture::SetUp();
    framework::Framework::Get().Entities().AddEntityGroup("RaceCamera", 60, 1, 60, 0);
    SystemEntry::AddSystem(std::make_unique<RaceCameraSystem>());
    AddRoad(-10, 10, -100, 400);
    car = ShowCar("LocalPlayerCarLogic", {0, 0, 0});
    ASSERT_NE(car, nullptr);
    car->SetCarSetting(MakeCarSetting(R"({"forwardSpeed": 20})"));
    Equip(*car, "player");
    camera = Load();
    ASSERT_NE(camera, nullptr);
    camera->SetOverrideMatchCameraSetting(std::make_shared<MatchCameraSetting>());  // the defaults
  }
  RaceCameraEntity* Load() {
    auto out = std::make_shared<RaceCameraEntity*>(nullptr);
    auto done = std::make_shared<bool>(false);
    framework::TaskScheduler::Get().Spawn(
        [](std::shared_ptr<RaceCameraEntity*> result, std::shared_ptr<bool> flag) -> framework::Task<void> {
          *result = co_await RaceCameraSystem::Get()->LoadRaceCameraAsync();
          *flag = true;
        }(out, done));
    EXPECT_TRUE(StepUntil([done] { return *done; }));
    return *out;
  }
  /** The race's first components, as the race procedure attaches them. */
  void StartSweep() {
    camera->Add<CameraMovementInRaceBegin>(car);
    camera->Add<RoadDetector>(&camera->CachedTransform());
  }
  void StartFollow() {
    camera->CachedTransform().SetPosition({0, 4, -10});
    camera->Camera()->fieldOfView = 60;  // where the sweep leaves it
    camera->Add<RoadDetector>(&camera->CachedTransform());
    Step();
    camera->Add<CameraMovementInRace>(car);
    Step();
  }
  bool Has(int id) const { return camera->ContainComponent(id); }
  engine::Vector3 Position() const { return camera->CachedTransform().Position(); }
  float Fov() const { return camera->Camera()->fieldOfView; }

  CarEntity* car = nullptr;
  RaceCameraEntity* camera = nullptr;
};

void ExpectNear(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraPhasesTest, TheSweepEndsOnTheFollowPoseAndHandsOverInThatFrame) {
  StartSweep();
  Step(2);
  // High and close behind the car at first, looking down at it.
  EXPECT_GT(Position().y, 7.5f);
  EXPECT_GT(Position().z, -3.0f);
  EXPECT_GT(Fov(), 85.0f);
  int frames = 0;
  while (Has(EntityComponentID::CameraMovementInRaceBegin) && frames++ < 400) Step();
  EXPECT_NEAR(frames, 150 - 2, 2) << "2.5 s of sweep";
  EXPECT_TRUE(Has(EntityComponentID::CameraMovementInRace)) << "the follow takes over in the same frame";
  ExpectNear(Position(), {0, 4, -10});
  EXPECT_NEAR(Fov(), 60, 1e-3f);
}

TEST_F(CameraPhasesTest, TheFollowGrowsWithSpeedAtItsRatesAndStaysWithinItsLimits) {
  StartFollow();
  auto* follow = camera->Get<CameraMovementInRace>(EntityComponentID::CameraMovementInRace);
  ASSERT_NE(follow, nullptr);
  EXPECT_FLOAT_EQ(follow->CalculateTargetDistance(), 10) << "at the car's own speed";
  Step(30);
  ExpectNear(Position(), {0, 4, -10});
  EXPECT_NEAR(Fov(), 60, 1e-3f);

  MovementOf(*car)->currentForwardSpeed = 23;  // 3 above its speed: 13 units and 63 degrees
  EXPECT_FLOAT_EQ(follow->CalculateTargetDistance(), 13);
  Step(30);  // half a second: 1.5 units farther, and the 3 degrees already there
  EXPECT_NEAR(follow->CurrentDistance(), 11.5f, 1e-3f);
  EXPECT_NEAR(Fov(), 63, 1e-3f);
  Step(60);
  EXPECT_NEAR(follow->CurrentDistance(), 13, 1e-3f);
  ExpectNear(Position(), {0, 4, -13}, 2e-3f);

  MovementOf(*car)->currentForwardSpeed = 120;  // far above: held at the largest distance and view
  EXPECT_FLOAT_EQ(follow->CalculateTargetDistance(), 15);
  Step(300);
  EXPECT_NEAR(follow->CurrentDistance(), 15, 1e-3f);
  EXPECT_NEAR(Fov(), 90, 1e-3f);
}

TEST_F(CameraPhasesTest, ACompleteDestroyCloseUpKeepsItsFocusWhenRetargetedAndBlendsBack) {
  StartFollow();
  CarEntity* other = ShowCar("AiCarLogic", {2, 0, 6});
  ASSERT_NE(other, nullptr);
  auto* closeUp = camera->Add<CameraMovementInCarCollide>(car, other);
  EXPECT_FALSE(Has(EntityComponentID::CameraMovementInRace)) << "the close-up replaces the follow";
  ExpectNear(closeUp->FocusLocalPoint(), {1, 0, 3});
  Step(10);
  EXPECT_GT(closeUp->ElapsedTime(), 0.1f);
  // A second complete destroy: the same component, the timer from zero, the first focus.
  other->CachedTransform().SetPosition({-4, 0, 8});
  closeUp->Retarget(car, other);
  EXPECT_EQ(closeUp->ElapsedTime(), 0);
  ExpectNear(closeUp->FocusLocalPoint(), {1, 0, 3});

  // The close-up counts real time: slow motion does not stretch it.
  engine::Time::SetTimeScale(0.2f);
  Step(31);
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(Has(EntityComponentID::CameraMovementInCarCollide));
  EXPECT_TRUE(Has(EntityComponentID::CameraBackToNormalMovement));
  Step(61);
  EXPECT_FALSE(Has(EntityComponentID::CameraBackToNormalMovement));
  EXPECT_TRUE(Has(EntityComponentID::CameraMovementInRace));
  ExpectNear(Position(), {0, 4, -10}, 2e-2f);
}

TEST_F(CameraPhasesTest, ACloseUpDuringTheOpeningSweepEndsItAndOneFollowTakesOver) {
  int loggedErrors = 0;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view) { loggedErrors += level == engine::LogLevel::Error; });
  StartSweep();
  Step(30);
  CarEntity* other = ShowCar("AiCarLogic", {2, 0, 6});
  ASSERT_NE(other, nullptr);
  camera->Add<CameraMovementInCarCollide>(car, other);
  Step();
  EXPECT_FALSE(Has(EntityComponentID::CameraMovementInRaceBegin)) << "the close-up replaces the sweep";
  // Long past the sweep's own end: the close-up and its blend back hand over once, without an
  // error from a second follow.
  Step(400);
  EXPECT_FALSE(Has(EntityComponentID::CameraMovementInCarCollide));
  EXPECT_FALSE(Has(EntityComponentID::CameraBackToNormalMovement));
  EXPECT_TRUE(Has(EntityComponentID::CameraMovementInRace));
  engine::Log::SetSink({});
  EXPECT_EQ(loggedErrors, 0);
}

}  // namespace
}  // namespace game::testing
