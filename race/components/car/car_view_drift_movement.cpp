/*
 * Plays the opening drift by turning the yaw pivot along a curve while the car body follows the
 * logical position. Its mere presence makes CarLogicMove use the start acceleration and leave the
 * side speed alone. When the animation ends it adds CarViewMove and removes itself, and its detach
 * gives back the drifting mark taken on attach.
 */
#include "race/components/car/car_view_drift_movement.h"

#include "engine/math/rotation.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_utility.h"
#include "race/components/car/car_view_move.h"
#include "race/entities/car_entity.h"

namespace game {

void CarViewDriftMovement::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  startDriftTime = 0;
  finished = false;
  CarUtility::SetCarDrifting(OwnerLogic(), true);
}

void CarViewDriftMovement::OnComponentDetach() {
  CarUtility::SetCarDrifting(OwnerLogic(), false);
  TypedEntityComponentBase::OnComponentDetach();
}

void CarViewDriftMovement::OnEntityUpdate(float dt, float) {
  if (finished) return;
  CarEntity* car = OwnerLogic();
  const CarSetting& setting = *car->GetCarSetting();
  startDriftTime += dt;
  CarViewMove::FollowLogic(*car, dt);
  const float duration = setting.BeginDriftAnimDuration();
  // A duration of zero or less ends the drift on the first update.
  const float u = duration > 0 ? startDriftTime / duration : 1;
  if (engine::Transform* yaw = car->YRotateRoot())
    yaw->SetLocalRotation(engine::AngleAxis(setting.BeginDriftAnimationCurve().Evaluate(u) * setting.BeginMaxSideAngle(),
                                            engine::Vectors::Up));
  if (u >= 1) {
    // Set before the hand-over so that a further update cannot repeat it.
    finished = true;
    if (!car->ContainComponent(EntityComponentID::CarViewMove)) car->Add<CarViewMove>();
    RemoveSelf();
  }
}

}  // namespace game
