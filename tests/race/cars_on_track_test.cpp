/*
 * Drives cars over a generated track frame by frame and checks them against distances measured
 * along its road list. The fixture's setup loads the roads, its helpers place cars and boosters at
 * a given distance, and a car's road and hit point are turned back into a distance from the start.
 * One test runs the player's car until the finish event fires. The other takes an opponent through
 * its start boost and then watches a ramp keep its lead. The road list has to be loaded before a
 * helper can place or measure anything.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/entities/entity_utility.h"
#include "core/events/game_events.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/road_setting.h"
#include "core/settings/setting_registry.h"
#include "race/components/ai/car_ai_start_boosting.h"
#include "race/components/booster/ramp_booster_movement.h"
#include "race/components/booster/ramp_booster_start_waiting.h"
#include "race/components/car/car_finish_line_detector.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_model_loader.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_view_move.h"
#include "race/components/road/road_detector.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"
#include "race/events/car_reach_finish_line_event_args.h"
#include "race/track/normal_match_load_system.h"
#include "race/track/road_path_utility.h"
#include "track_fixture.h"

namespace game::testing {
namespace {

/** The cars on a generated track: its bends, slopes and finish trigger. */
class CarsOnTrackTest : public TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    // Seeded before the load, so that whatever the generation draws from engine::Random comes out
    // the same on each run.
    engine::Random::InitState(5);
    SystemEntry::AddSystem(std::make_unique<NormalMatchLoadSystem>());
    ASSERT_TRUE(Run(NormalMatchLoadSystem::Get()->LoadRoadAsync(SettingRegistry::NormalRoadSetting())));
    ASSERT_EQ(error, "");
  }
  const RoadList& Roads() const { return NormalMatchLoadSystem::Get()->AllRoadList(); }

  template <typename T>
  T* Show(const std::string& name, const std::string& group) {
    framework::Entity* entity = nullptr;
    // The coroutine lambda captures nothing: parameters are copied into the coroutine frame, while
    // captures would stay in the temporary lambda object and die with it. The result comes back
    // through a pointer to the local above, so the task has to finish inside Run.
    EXPECT_TRUE(Run([](std::string n, std::string g, framework::Entity** out) -> framework::Task<void> {
      *out = co_await EntityUtility::ShowEntityAsync(n, g);
    }(name, group, &entity)));
    // Null both when nothing was shown and when the logic is of another type than T.
    return entity ? dynamic_cast<T*>(entity->Logic()) : nullptr;
  }
  // The order matters: the car stands on the road before its detector is added, and the movement
  // components come last.
  CarEntity* Car(const std::string& name, float distance, int level) {
    auto* car = Show<CarEntity>(name, "CarLogic");
    EXPECT_NE(car, nullptr);
    car->CachedTransform().SetPosition(RoadPathUtility::GetPositionAtDistance(Roads(), distance));
    car->Add<CarMovementProperty>();
    auto* loader = car->Add<CarModelLoader>(car->ModelRoot(), level);
    car->Add<RoadDetector>(name);
    // Gives the model up to 120 frames to load. The car has no movement component yet, so it waits
    // at its starting distance.
    for (int i = 0; i < 120 && !loader->Model(); ++i) Step();
    car->Add<CarLogicMove>();
    car->Add<CarViewMove>();
    return car;
  }
  // Needs a car that is on a road; the drive below asserts that before calling it.
  float DistanceOf(const CarEntity& car) const {
    auto* detector = car.Get<RoadDetector>(EntityComponentID::RoadDetector);
    return RoadPathUtility::GetDistanceFromStart(Roads(), detector->CurrentRoad(), detector->HitPoint());
  }
};

TEST_F(CarsOnTrackTest, ThePlayerDrivesTheWholeTrackOnTheRoadToTheFinishLine) {
  const float total = RoadPathUtility::GetTotalLength(Roads());
  CarEntity* car = Car("LocalPlayerCarLogic", 5, 4);
  car->Add<CarFinishLineDetector>();
  // Starts at cruising speed, so the drive has no acceleration phase.
  car->Get<CarMovementProperty>(EntityComponentID::CarMovementProperty)->currentForwardSpeed = car->GetCarSetting()->ForwardSpeed();
  bool finished = false;
  GameEvents::Subscribe(CarReachFinishLineEventArgs::EventId, this, [&](const void*, const framework::GameEventArgs&) { finished = true; });
  auto* detector = car->Get<RoadDetector>(EntityComponentID::RoadDetector);
  const float halfWidth = RoadEntity::RoadHalfWidth();
  float lastDistance = 0;
  int frames = 0;
  // At most 7200 frames, two minutes at 60 frames a second, so a car that never finishes fails the
  // test instead of hanging it.
  for (; frames < 60 * 120 && !finished; ++frames) {
    Step();
    ASSERT_NE(detector->CurrentRoad(), nullptr) << "left the road at frame " << frames;
    ASSERT_LE(std::abs(detector->LocalPosition().x), halfWidth) << frames;
    ASSERT_NEAR(detector->LocalPosition().y, 0, 0.3) << "off the surface at frame " << frames;
    const float d = DistanceOf(*car);
    // The small slack absorbs float noise where the distance is measured anew each frame.
    ASSERT_GE(d, lastDistance - 1e-3) << "went backwards at frame " << frames;
    lastDistance = d;
  }
  GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this);
  EXPECT_TRUE(finished);
  // The finish has to come on the last road: with a total of 500 and a last road of 40, the car
  // must have passed 459.
  EXPECT_GT(lastDistance, total - Roads().back()->RoadLength() - 1);
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarFinishLineDetector));
}

TEST_F(CarsOnTrackTest, AnOpponentRushesToItsSpotAndPacesTheRampBehindIt) {
  const float leadIn = Roads().front()->RoadLength();
  CarEntity* opponent = Car("AiCarLogic", leadIn + 5, 2);
  // The opponent rushes 75 units, from 5 to 80 past the first road. The ramp at 150 is then still
  // about 70 ahead, well outside its 40 units, which is why it must not have moved yet.
  const float target = leadIn + 80;
  opponent->Add<CarAiStartBoosting>(target);
  auto* ramp = Show<BoosterEntity>("RampBooster", "Road");
  ramp->CachedTransform().SetPosition(RoadPathUtility::GetPositionAtDistance(Roads(), leadIn + 150));
  ramp->Add<RoadDetector>("ramp booster");
  ramp->Add<RampBoosterStartWaiting>(opponent, 40.0f);
  const engine::Vector3 rampStart = ramp->CachedTransform().Position();

  const float rush = SettingRegistry::NormalLevelAiSetting()->ForwardSpeedWhenStartBoosting();
  auto* movement = opponent->Get<CarMovementProperty>(EntityComponentID::CarMovementProperty);
  ASSERT_TRUE([&] {
    for (int i = 0; i < 60 * 30; ++i) {
      Step();
      if (!opponent->ContainComponent(EntityComponentID::CarAiStartBoosting)) return true;
    }
    return false;
  }());
  EXPECT_GE(DistanceOf(*opponent), target);
  // The boost ends on the first frame at or past the target, so a little overshoot is allowed.
  EXPECT_LT(DistanceOf(*opponent), target + 5);
  EXPECT_LE(movement->currentForwardSpeed, rush + 1e-3);
  EXPECT_TRUE(glm::length(ramp->CachedTransform().Position() - rampStart) < 1e-3);  // still waiting

  // Once the opponent comes within 40 units the ramp slides ahead of it at its speed.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 60 * 30; ++i) {
      Step();
      if (ramp->ContainComponent(EntityComponentID::RampBoosterMovement)) return true;
    }
    return false;
  }());
  auto* rampDetector = ramp->Get<RoadDetector>(EntityComponentID::RoadDetector);
  const float gap = RoadPathUtility::GetDistanceFromStart(Roads(), rampDetector->CurrentRoad(), rampDetector->HitPoint()) -
                    DistanceOf(*opponent);
  // The ramp starts on a whole frame, so the gap is only roughly the 40 it waited for.
  EXPECT_NEAR(gap, 40, 3);
  Step(120);
  ASSERT_NE(rampDetector->CurrentRoad(), nullptr);
  // Compared after 120 more frames, so the ramp must be following the opponent's current speed.
  EXPECT_NEAR(ramp->Get<RampBoosterMovement>(EntityComponentID::RampBoosterMovement)->MoveSpeed(), movement->currentForwardSpeed, 1e-3);
  const float later = RoadPathUtility::GetDistanceFromStart(Roads(), rampDetector->CurrentRoad(), rampDetector->HitPoint()) -
                      DistanceOf(*opponent);
  EXPECT_NEAR(later, gap, 3);  // the gap holds
}

}  // namespace
}  // namespace game::testing
