/*
 * Takes over the car's motion once it is attached: it removes the components that drove the car,
 * then slows it along the road on each update. The road detector's hit point is the base of each
 * step; the probe is moved ahead from it and the car follows the probe. The yaw turn is timed from
 * the brake time computed on attach.
 */
#include "race/components/car/car_brake_at_finish.h"

#include <algorithm>
#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"

namespace game {

void CarBrakeAtFinish::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  CarEntity* car = OwnerLogic();
  // These go first, so that the old movement and input do not compete with the braking.
  for (int id : {EntityComponentID::CarLogicMove, EntityComponentID::CarViewMove, EntityComponentID::CarInput,
                 EntityComponentID::CarBoosterDetector, EntityComponentID::CarWheelControl})
    car->RemoveComponent(id);
  brakeTime = 0;
  if (CarMovementProperty* movement = CarUtility::Movement(*car)) {
    movement->currentSideSpeed = 0;
    movement->targetSideSpeed = 0;
    const float deceleration = car->GetCarSetting()->ForwardDecelerationWhenThroughFinishLine();
    // At speed 30 with a deceleration of 15 the stop takes 2 seconds. A deceleration of zero or
    // less gives 0, which later selects the fixed turning rate.
    brakeTime = deceleration > 0 ? movement->currentForwardSpeed / deceleration : 0;
  }
}

void CarBrakeAtFinish::OnEntityUpdate(float dt, float) {
  CarEntity* car = OwnerLogic();
  RoadDetector* detector = CarUtility::Detector(*car);
  CarMovementProperty* movement = CarUtility::Movement(*car);
  if (!detector || !movement || !detector->ProbeTransform()) return;
  const CarSetting& setting = *car->GetCarSetting();
  // Clamped at zero so that the car never rolls backwards.
  movement->currentForwardSpeed =
      std::max(0.0f, movement->currentForwardSpeed - setting.ForwardDecelerationWhenThroughFinishLine() * dt);
  engine::Transform* probe = detector->ProbeTransform();
  probe->SetPosition(detector->HitPoint() + detector->RoadForward() * (movement->currentForwardSpeed * dt));
  probe->SetRotation(engine::LookRotation(detector->RoadForward(), detector->RoadUp()));
  engine::Transform& t = car->CachedTransform();
  t.SetPosition(probe->Position());
  // Position is copied at once, but rotation is eased: a step of 0.02 seconds covers a fifth of
  // the remaining turn.
  t.SetRotation(engine::Slerp(t.Rotation(), probe->Rotation(), dt * 10.0f));
  if (engine::Transform* yaw = car->YRotateRoot()) {
    const float stop = setting.StopAngleYWhenThroughFinishLine();
    // A stop angle of 90 degrees over 2 seconds turns 45 degrees per second, so a yaw that starts
    // at zero arrives as the car stops.
    const float rate = brakeTime > 0 ? std::abs(stop) / brakeTime : 360.0f;
    yaw->SetLocalRotation(
        engine::RotateTowards(yaw->LocalRotation(), engine::AngleAxis(stop, engine::Vectors::Up), rate * dt));
  }
}

}  // namespace game
