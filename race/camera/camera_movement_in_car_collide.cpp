/*
 * Aims the camera at a point fixed in the target car's space until the focus duration has passed.
 * Attaching first removes the other camera movements, so that they do not fight over the same
 * transforms. At the end it adds CameraBackToNormalMovement, which starts from the pose left here.
 */
#include "race/camera/camera_movement_in_car_collide.h"

#include "core/settings/match_camera_setting.h"
#include "engine/math/vector_math.h"
#include "race/camera/camera_back_to_normal_movement.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_math.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"

namespace game {

void CameraMovementInCarCollide::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  RaceCameraEntity* camera = OwnerLogic();
  if (camera) {
    // The close-up takes over from whichever movement runs, the opening swing-in included: left
    // running, the swing-in would hand over to the follow while the close-up hands over too.
    camera->RemoveComponent(EntityComponentID::CameraMovementInRaceBegin);
    camera->RemoveComponent(EntityComponentID::CameraMovementInRace);
    camera->RemoveComponent(EntityComponentID::CameraBackToNormalMovement);
  }
  if (targetCar && otherCar) {
    const engine::Vector3 middle = (targetCar->CachedTransform().Position() + otherCar->CachedTransform().Position()) * 0.5f;
    // Held in the car's local space, so the focus moves and turns with the car. For an unrotated,
    // unscaled car at x = 0 and the other at x = 4, it is x = 2.
    focusLocalPoint = targetCar->CachedTransform().InverseTransformPoint(middle);
  }
}

// The stored local point is not worked out again; from now on it is applied to the new target's
// transform.
void CameraMovementInCarCollide::Retarget(CarEntity* target, CarEntity* other) {
  targetCar = target;
  otherCar = other;
  elapsedTime = 0;
}

void CameraMovementInCarCollide::OnEntityLateUpdate(float, float realElapsed) {
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera || !targetCar || !targetCar->Available()) return;
  const MatchCameraSetting* s = camera->GetMatchCameraSetting();
  if (!s) return;
  // Counted only in frames that pass the checks above, so the timer stands still while the car is
  // unavailable.
  elapsedTime += realElapsed;
  const engine::Transform& car = targetCar->CachedTransform();
  const engine::Vector3 focus = car.TransformPoint(focusLocalPoint);
  const engine::Vector3 direction = engine::Normalized(focus - car.Position());
  // Steps back from the focus through the car: with the focus 2 from the car and a distance of 5,
  // the camera lands 3 beyond the car on the other side.
  engine::Vector3 position = focus - direction * s->SpecialCarCollideCameraFocusDistance();
  engine::Vector3 up = engine::Vectors::Up;
  // Without a detector on the car, world up is used and the height offset is left out.
  if (RoadDetector* road = RaceCameraMath::CarDetector(*targetCar)) {
    up = road->RoadUp();
    position += up * s->SpecialCarCollideCameraFocusHeightOffset();
  }
  camera->CachedTransform().SetPosition(position);
  camera->CameraRoot()->SetRotation(engine::LookRotation(focus - camera->CameraRoot()->Position(), up));
  if (elapsedTime >= s->SpecialCarCollideFocusDuration()) {
    camera->Add<CameraBackToNormalMovement>(targetCar, s->SpecialCarCollideCameraFocusResetToNormalTime());
    RemoveSelf();
  }
}

}  // namespace game
