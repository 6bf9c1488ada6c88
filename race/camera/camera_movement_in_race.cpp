/*
 * Each late update places the camera behind the car, turns its root towards the look rotation and
 * steps the field of view. Distance and field of view chase targets that depend on speed at
 * limited rates, so their current values are carried from frame to frame. The road is detected
 * again after the camera moves back, because the height and the look rotation need the road at the
 * new place.
 */
#include "race/camera/camera_movement_in_race.h"

#include "core/settings/match_camera_setting.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "engine/render/camera.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_math.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"

namespace game {

void CameraMovementInRace::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  RaceCameraEntity* camera = OwnerLogic();
  setting = camera ? camera->MatchCameraSettingPtr() : nullptr;
  // The distance starts at its target, while the field of view starts from what the camera shows
  // now, so a handover causes no jump in it.
  currentDistance = CalculateTargetDistance();
  currentFov = camera && camera->Camera() ? camera->Camera()->fieldOfView : 60.0f;
}

float CameraMovementInRace::CalculateTargetDistance() const {
  if (!setting) return 0;
  if (!targetCar || !RaceCameraMath::HasMovementProperty(*targetCar)) return setting->MinDistanceToTarget();
  return RaceCameraMath::SpeedDistance(*setting, RaceCameraMath::SpeedExcess(*targetCar));
}

void CameraMovementInRace::OnEntityLateUpdate(float elapsed, float) {
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera || !setting || !targetCar || !targetCar->Available()) return;
  RoadDetector* road = RaceCameraMath::CameraDetector(*camera);
  if (!road) return;
  engine::Transform& self = camera->CachedTransform();
  const engine::Vector3 car = targetCar->CachedTransform().Position();
  // With no current road there is no direction to follow, so detection starts over from the car's
  // position.
  if (!road->CurrentRoad()) {
    self.SetPosition(car);
    road->Detect();
  }
  // The step is capped: at a change speed of 2 per second, a 0.02 s frame moves the distance by at
  // most 0.04.
  currentDistance = engine::Mathf::MoveTowards(currentDistance, CalculateTargetDistance(), setting->DistanceChangeSpeed() * elapsed);
  // Behind the car along the road, then up from the road surface under the camera, not the car.
  self.SetPosition(car - road->RoadForward() * currentDistance);
  // Has to run between the two moves: the hit point and road up used next must belong to the spot
  // behind the car.
  road->Detect();
  self.SetPosition(road->HitPoint() + road->RoadUp() * setting->HeightToRoadSurface());

  const engine::Quaternion target =
      RaceCameraMath::LookRotation(road->RoadForward(), road->RoadUp(), car, self.Position(), setting->LookToTargetPercent());
  engine::Transform& root = *camera->CameraRoot();
  // A 0.02 s frame covers 10 * 0.02 = 0.2 of the remaining turn, so the turn slows as it nears the
  // target.
  root.SetRotation(engine::Slerp(root.Rotation(), target, elapsed * RotationRate));

  const float fovTarget = RaceCameraMath::HasMovementProperty(*targetCar)
                              ? RaceCameraMath::SpeedFov(*setting, RaceCameraMath::SpeedExcess(*targetCar))
                              : setting->MinFOV();
  currentFov = engine::Mathf::MoveTowards(currentFov, fovTarget, setting->FOVChangeSpeed() * elapsed);
  camera->Camera()->fieldOfView = currentFov;

  // Stays 0 unless the car is in a ramp jump, which also brings the root back down once the jump
  // is over.
  float lift = 0;
  if (setting->FollowHeightWhenCarJumping() && targetCar->ContainComponent(EntityComponentID::CarRampBoosterJump) &&
      targetCar->XRotateRoot())
    lift = targetCar->XRotateRoot()->LocalPosition().y;
  engine::Vector3 local = root.LocalPosition();
  root.SetLocalPosition({local.x, lift, local.z});
}

}  // namespace game
