/*
 * Advances the road detector's probe each frame from the speeds in CarMovementProperty, which it
 * also eases toward their targets. Steering only sets the target side speed; the update turns that
 * into a real side speed, limits it at the road edge and then writes the probe's pose. The visible
 * car is not touched here: the view components read the pose through LogicPosition and
 * LogicRotation.
 */
#include "race/components/car/car_logic_move.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"

namespace game {

namespace {

RoadDetector& RequireDetector(CarEntity* car) {
  RoadDetector* detector = car ? CarUtility::Detector(*car) : nullptr;
  if (!detector || !detector->ProbeTransform()) throw std::logic_error("CarLogicMove 需要 RoadDetector组件");
  return *detector;
}

}  // namespace

engine::Vector3 CarLogicMove::LogicPosition() { return RequireDetector(OwnerLogic()).ProbeTransform()->Position(); }

engine::Quaternion CarLogicMove::LogicRotation() { return RequireDetector(OwnerLogic()).ProbeTransform()->Rotation(); }

void CarLogicMove::SetSideInput(float input) {
  CarEntity* car = OwnerLogic();
  if (!car) return;
  CarMovementProperty* movement = CarUtility::Movement(*car);
  if (!movement) return;
  // The share is taken of the limit at the present forward speed and is not rescaled when that
  // speed changes, only at the next input.
  movement->targetSideSpeed = car->GetCarSetting()->GetSideMaxSpeed(movement->currentForwardSpeed) * input;
}

void CarLogicMove::OnEntityUpdate(float dt, float) {
  CarEntity* car = OwnerLogic();
  RoadDetector* detector = CarUtility::Detector(*car);
  CarMovementProperty* movement = CarUtility::Movement(*car);
  if (!detector || !movement || !detector->ProbeTransform()) return;
  const CarSetting& setting = *car->GetCarSetting();
  const bool startDrift = car->ContainComponent(EntityComponentID::CarViewDriftMovement);

  // Boosting components own the forward speed while they last.
  if (!car->ContainComponent(EntityComponentID::CarBoosting) && !car->ContainComponent(EntityComponentID::CarAiStartBoosting)) {
    // A car above its target speed, as after a boost, slows at the deceleration rate; the start
    // drift has its own acceleration for gathering speed.
    const float target = setting.ForwardSpeed();
    float rate = setting.ForwardDeceleration();
    if (movement->currentForwardSpeed < target)
      rate = startDrift ? setting.BeginForwardAcceleration() : setting.ForwardAcceleration();
    movement->currentForwardSpeed = engine::Mathf::MoveTowards(movement->currentForwardSpeed, target, rate * dt);
  }

  // During the start drift the side speed is neither eased nor cleared; whatever it holds still
  // goes into the step below.
  if (!startDrift) {
    const float current = movement->currentSideSpeed;
    const float target = movement->targetSideSpeed;
    // Releasing, reversing and starting from rest build up at the gentler rate.
    const float rate = target * current <= 0 ? setting.SideSpeedDeceleration() : setting.SideSpeedAcceleration();
    float r = engine::Mathf::MoveTowards(current, target, rate * dt);
    const float x = detector->LocalPosition().x;
    CarModelEntity* model = CarUtility::Model(*car);
    const float c = model ? model->carWidth * 0.5f : 0.5f;
    const float h = CarUtility::Game().RoadWidth() * 0.5f;
    // Only a car moving outward on its own side of the road is limited. With a road 10 wide, a car
    // 2 wide, x = 3.8, r = 6 and dt = 0.05, the outer side would reach 5.1, past 5, so r becomes 5
    // - 3.8 - 1 = 0.2. If the car is already over the edge the remainder is negative and r turns
    // it back inward.
    if (r != 0 && x != 0 && (r > 0) == (x > 0) && std::abs(r * dt + x) + c > h) {
      // What is left to the edge, as a speed: the car closes in on the edge and never crosses it.
      r = (h - std::abs(x) - c) * (r > 0 ? 1.0f : -1.0f);
    }
    movement->currentSideSpeed = r;
  }

  engine::Transform* probe = detector->ProbeTransform();
  // The step starts at the detector's hit point and runs along its road axes, so in a bend it
  // follows the road and not the way the visible car faces.
  probe->SetPosition(detector->HitPoint() + detector->RoadForward() * (movement->currentForwardSpeed * dt) +
                     detector->RoadRight() * (movement->currentSideSpeed * dt));
  probe->SetRotation(engine::LookRotation(detector->RoadForward(), detector->RoadUp()));
}

}  // namespace game
