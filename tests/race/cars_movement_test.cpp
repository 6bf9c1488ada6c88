#include <gtest/gtest.h>

#include "cars_fixture.h"
#include "engine/math/rotation.h"
#include "core/events/control_drag_event_args.h"
#include "core/events/game_events.h"
#include "race/components/car/car_boosting.h"
#include "race/components/car/car_drifting_flag.h"
#include "race/components/car/car_input.h"
#include "race/components/car/car_logic_move.h"
#include "race/components/car/car_view_drift_movement.h"
#include "race/components/car/car_view_move.h"
#include "race/components/car/car_wheel_control.h"
#include "race/components/car/car_utility.h"

namespace game::testing {
namespace {

constexpr const char* kHandling = R"({"forwardSpeed": 20, "forwardAcceleration": 10, "forwardDeceleration": 10,
  "beginForwardAcceleration": 20, "sideMaxSpeedToForwardSpeedRatio": 0.2, "sideSpeedAcceleration": 3,
  "sideSpeedDeceleration": 1, "modelMaxSideAngle": 10, "modelSideAngleSpeed": 90})";

class CarMovementTest : public CarsFixture {
 protected:
  CarEntity* Player(engine::Vector3 at = {0, 0, 0}) {
    CarEntity* car = ShowCar("LocalPlayerCarLogic", at);
    car->SetCarSetting(MakeCarSetting(kHandling));
    Equip(*car, "player");
    car->Add<CarLogicMove>();
    car->Add<CarViewMove>();
    car->Add<CarInput>();
    car->Add<CarWheelControl>();
    return car;
  }
};

TEST_F(CarMovementTest, DrivesAlongAStraightAndSteersUpToTheRoadEdge) {
  AddRoad(-5, 5, -10, 400);
  CarEntity* car = Player();
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->IsPlayer());
  CarMovementProperty& move = *MovementOf(*car);
  Step();
  ASSERT_NE(DetectorOf(*car)->CurrentRoad(), nullptr);
  StepSeconds(3);
  EXPECT_NEAR(move.currentForwardSpeed, 20, 1e-3);  // 10/s² to the cruising speed in 2 s
  const engine::Vector3 p = car->CachedTransform().Position();
  EXPECT_GT(p.z, 35);  // accelerating for 2 s covers 20, then 20 units a second
  EXPECT_NEAR(p.x, 0, 1e-3);
  EXPECT_NEAR(p.y, 0, 1e-3);

  auto* wheels = car->Get<CarWheelControl>(EntityComponentID::CarWheelControl);
  EXPECT_NEAR(wheels->SteerAngle(), 0, 1e-3);
  const engine::Transform* rearWheel = CarUtility::Model(*car)->rearWheelTransforms.front();
  const engine::Quaternion spinBefore = rearWheel->LocalRotation();

  // Full steering from rest builds up at the release rate first, then at the build-up rate.
  GameEvents::FireNow(this, ControlDragEventArgs::Create({1, 0}));
  EXPECT_NEAR(move.targetSideSpeed, 4, 1e-4);  // 0.2 x 20
  Step();
  EXPECT_NEAR(move.currentSideSpeed, 1.0f / 60, 1e-5);
  Step();
  EXPECT_NEAR(move.currentSideSpeed, 1.0f / 60 + 3.0f / 60, 1e-5);
  Step(10);
  EXPECT_NEAR(wheels->SteerAngle(), 20, 1e-3);  // the front wheels turn fully into the steering
  EXPECT_FALSE(engine::Approximately(rearWheel->LocalRotation(), spinBefore));  // and the wheels spin

  // Held to the right the car closes in on the edge and never crosses it; the model stops leaning.
  const float halfWidth = CarUtility::Model(*car)->carWidth / 2;
  for (int i = 0; i < 600; ++i) {
    Step();
    ASSERT_LE(DetectorOf(*car)->LocalPosition().x + halfWidth, 5 + 1e-3) << "frame " << i;
  }
  EXPECT_GT(DetectorOf(*car)->LocalPosition().x + halfWidth, 4.9);
  EXPECT_TRUE(CarUtility::IsPushingRoadEdge(*car));
  EXPECT_NEAR(CarUtility::LocalYaw(*car->YRotateRoot()), 0, 0.5);
}

TEST_F(CarMovementTest, FollowsABendAndSwingsBackWhenSteeringIsReleasedFast) {
  const float radius = 40;
  AddRoad(-60, 100, -20, 100, true, {radius, 0, 0}, radius);
  CarEntity* car = Player();
  MovementOf(*car)->currentForwardSpeed = 20;
  StepSeconds(3);  // a quarter of the bend is 63 units
  const engine::Vector3 p = car->CachedTransform().Position();
  const float fromCenter = glm::length(engine::Vector3{p.x - radius, 0, p.z});
  EXPECT_NEAR(fromCenter, radius, 1.0);
  EXPECT_GT(p.x, 15);  // it went round to the right
  const engine::Vector3 heading = car->CachedTransform().Forward();
  EXPECT_GT(glm::dot(heading, DetectorOf(*car)->RoadForward()), 0.98f);

  // Sliding sideways faster than the threshold and letting go swings the model back.
  auto setting = MakeCarSetting(R"({"forwardSpeed": 20, "sideMaxSpeedToForwardSpeedRatio": 0.5,
    "sideSpeedAcceleration": 40, "resetTowardsDriftingEnableWhenSideSpeedGreaterThan": 5,
    "resetTowardsDriftingDuration": 1, "modelMaxSideAngle": 20, "modelSideAngleSpeed": 400,
    "resetTowardsDriftingAnimationCurve": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]})");
  car->SetCarSetting(setting);
  GameEvents::FireNow(this, ControlDragEventArgs::Create({-1, 0}));
  StepSeconds(0.5f);
  ASSERT_LE(MovementOf(*car)->currentSideSpeed, -5);
  GameEvents::FireNow(this, ControlDragEventArgs::Create({0, 0}));
  Step();
  EXPECT_TRUE(car->ContainComponent(EntityComponentID::CarDriftingFlag));
  EXPECT_EQ(framework::ReferencePool::GetInfo<CarDriftingFlag>().usingCount, 1u);
  GameEvents::FireNow(this, ControlDragEventArgs::Create({-1, 0}));  // steering again ends it at once
  Step();
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarDriftingFlag));
  EXPECT_EQ(framework::ReferencePool::GetInfo<CarDriftingFlag>().usingCount, 0u);  // the flag went back to its pool

  // Let go again: the model swings from its lean back to straight over the swing's second.
  GameEvents::FireNow(this, ControlDragEventArgs::Create({1, 0}));  // away from the left edge it reached
  StepSeconds(0.4f);
  ASSERT_GE(MovementOf(*car)->currentSideSpeed, 5);
  const float lean = 15;
  car->YRotateRoot()->SetLocalRotation(engine::AngleAxis(lean, engine::Vectors::Up));
  GameEvents::FireNow(this, ControlDragEventArgs::Create({0, 0}));
  Step();
  StepSeconds(0.5f);
  EXPECT_NEAR(CarUtility::LocalYaw(*car->YRotateRoot()), lean * 0.5f, 1.5);
  StepSeconds(0.55f);
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarDriftingFlag));
  EXPECT_NEAR(CarUtility::LocalYaw(*car->YRotateRoot()), 0, 0.5);
}

TEST_F(CarMovementTest, StartDriftAcceleratesWithoutSteeringThenHandsOver) {
  AddRoad(-5, 5, -10, 400);
  CarEntity* car = ShowCar("LocalPlayerCarLogic", {0, 0, 0});
  car->SetCarSetting(MakeCarSetting(R"({"forwardSpeed": 30, "beginForwardAcceleration": 20, "forwardAcceleration": 5,
    "beginDriftAnimDuration": 1, "beginMaxSideAngle": 60,
    "beginDriftAnimationCurve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]})"));
  Equip(*car, "player");
  car->Add<CarLogicMove>();
  car->Add<CarInput>();
  car->Add<CarViewDriftMovement>();
  MovementOf(*car)->currentSideSpeed = 0;
  GameEvents::FireNow(this, ControlDragEventArgs::Create({1, 0}));
  StepSeconds(0.5f);
  EXPECT_NEAR(MovementOf(*car)->currentForwardSpeed, 10, 0.5);  // 20/s² while drifting
  EXPECT_EQ(MovementOf(*car)->currentSideSpeed, 0);              // no sideways move yet
  EXPECT_NEAR(std::abs(CarUtility::LocalYaw(*car->YRotateRoot())), 60, 3);
  EXPECT_TRUE(car->ContainComponent(EntityComponentID::CarDriftingFlag));
  StepSeconds(0.6f);
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarViewDriftMovement));
  EXPECT_TRUE(car->ContainComponent(EntityComponentID::CarViewMove));
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarDriftingFlag));
  const float speed = MovementOf(*car)->currentForwardSpeed;
  Step(6);
  EXPECT_NEAR(MovementOf(*car)->currentForwardSpeed - speed, 5.0f / 10, 0.05);  // now 5/s²
  EXPECT_GT(MovementOf(*car)->currentSideSpeed, 0);
}

TEST_F(CarMovementTest, ABoostRaisesTheSpeedAtOnceAndTheLargerBonusHolds) {
  AddRoad(-5, 5, -10, 600);
  CarEntity* car = Player();
  MovementOf(*car)->currentForwardSpeed = 20;
  CarBoosting* boost = CarBoosting::GetOrAdd(*car);
  boost->Boost(10, 1);
  EXPECT_NEAR(MovementOf(*car)->currentForwardSpeed, 30, 1e-4);
  StepSeconds(0.5f);
  EXPECT_NEAR(MovementOf(*car)->currentForwardSpeed, 30, 1e-4);  // boosting owns the speed
  CarBoosting::GetOrAdd(*car)->Boost(5, 3);                        // smaller bonus, longer time
  EXPECT_EQ(CarBoosting::GetOrAdd(*car), boost);
  EXPECT_NEAR(boost->SpeedIncrease(), 10, 1e-4);
  StepSeconds(2.9f);
  EXPECT_TRUE(car->ContainComponent(EntityComponentID::CarBoosting));
  StepSeconds(0.2f);
  EXPECT_FALSE(car->ContainComponent(EntityComponentID::CarBoosting));
  StepSeconds(0.5f);
  EXPECT_LT(MovementOf(*car)->currentForwardSpeed, 27);  // slowing back to 20 at 10/s²
  EXPECT_GT(MovementOf(*car)->currentForwardSpeed, 20);
}

}  // namespace
}  // namespace game::testing
