/*
 * Turns the loaded car model's wheels on each entity update. The spin angle grows with the
 * setting's wheel speed and goes to the rear wheels as it is; the front wheels get the same spin
 * combined with a steer angle that eases towards a target. Both angles persist between updates,
 * and neither advances while the model or the movement property is absent.
 */
#include "race/components/car/car_wheel_control.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/mathf.h"
#include "engine/math/rotation.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"

namespace game {

void CarWheelControl::OnComponentAttach() {
  // The owner is checked before the base attach, so on a wrong entity the component never becomes
  // available and the host's AddComponent drops it and passes the exception on.
  car = dynamic_cast<CarEntity*>(OwnerEntity());
  if (!car) throw std::logic_error("CarWheelControl 只能附加到 CarEntity 上");
  EntityComponentBase::OnComponentAttach();
}

void CarWheelControl::OnEntityUpdate(float dt, float) {
  CarModelEntity* model = CarUtility::Model(*car);
  CarMovementProperty* movement = CarUtility::Movement(*car);
  if (!model || !movement) return;
  const CarSetting& setting = *car->GetCarSetting();
  // The remainder keeps the angle within one turn, so it loses no float precision in a long race:
  // 350 plus a step of 14.4 becomes 4.4.
  spinAngle = std::fmod(spinAngle + setting.WheelRotateSpeed() * dt, 360.0f);
  const engine::Quaternion spin = engine::AngleAxis(spinAngle, engine::Vectors::Right);
  for (engine::Transform* wheel : model->rearWheelTransforms)
    if (wheel) wheel->SetLocalRotation(spin);

  const float maxAngle = setting.WheelMaxAngle();
  float target;
  if (car->ContainComponent(EntityComponentID::CarDriftingFlag) && car->YRotateRoot()) {
    // With a limit of 30, a model yaw of 20 gives -20, and a yaw of 50 is held at -30.
    target = engine::Mathf::Clamp(-CarUtility::LocalYaw(*car->YRotateRoot()), -maxAngle, maxAngle);  // counter-steer
  } else {
    const float m = setting.GetSideMaxSpeed(movement->currentForwardSpeed);
    // Maps side speed from -m..m to the angle range: with m = 8 and a limit of 30, a target speed
    // of 4 is 0.75 of the way and gives 15 degrees; 0 gives straight wheels.
    target = engine::Mathf::Lerp(-maxAngle, maxAngle, engine::Mathf::InverseLerp(-m, m, movement->targetSideSpeed));
  }
  // The step scales with the limit, so going from centre to full lock takes 0.1 seconds whatever
  // the limit is.
  steerAngle = engine::Mathf::MoveTowards(steerAngle, target, maxAngle * 10 * dt);
  // Spin is applied first, then the turn about the up axis; the other way round the steering axis
  // would roll with the wheel.
  const engine::Quaternion steer = engine::AngleAxis(steerAngle, engine::Vectors::Up) * spin;
  for (engine::Transform* wheel : model->frontWheelTransforms)
    if (wheel) wheel->SetLocalRotation(steer);
}

}  // namespace game
