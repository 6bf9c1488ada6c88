/*
 * Blends the camera from the pose it had on attaching to a follow pose worked out anew each update
 * from the road and the car's speed. The start pose is turned back into world space through the
 * car's present transform, so both ends of the blend travel with the car. Once the time is up,
 * CameraMovementInRace takes over and this component removes itself.
 */
#include "race/camera/camera_back_to_normal_movement.h"

#include <algorithm>
#include <stdexcept>

#include "core/settings/match_camera_setting.h"
#include "engine/math/vector_math.h"
#include "engine/render/camera.h"
#include "race/camera/camera_movement_in_race.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_math.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"

namespace game {

void CameraBackToNormalMovement::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera) return;
  setting = camera->MatchCameraSettingPtr();
  startFov = camera->Camera()->fieldOfView;
  if (!targetCar) return;
  const engine::Transform& car = targetCar->CachedTransform();
  const engine::Transform& root = *camera->CameraRoot();
  startLocalPosition = car.InverseTransformPoint(root.Position());
  startLocalForward = car.InverseTransformDirection(root.Forward());
  startLocalUp = car.InverseTransformDirection(root.Rotation() * engine::Vectors::Up);
}

void CameraBackToNormalMovement::OnEntityUpdate(float elapsed, float) {
  // Time counts even in updates that return early below, so after such a gap the blend resumes
  // further along.
  elapsedTime += elapsed;
  // A duration of zero or less gives t = 1: the first full update lands on the end pose and hands
  // over.
  const float t = returnDuration > 0 ? elapsedTime / returnDuration : 1.0f;
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera || !setting || !targetCar || !targetCar->Available()) return;
  RoadDetector* road = RaceCameraMath::CameraDetector(*camera);
  if (!road || !RaceCameraMath::HasMovementProperty(*targetCar)) return;
  // While the camera's own detector has no road, the car's detector supplies the road directions
  // instead.
  if (!road->CurrentRoad()) {
    road = RaceCameraMath::CarDetector(*targetCar);
    if (!road) throw std::runtime_error("target entity " + targetCar->GetGameObject().Name() + " road detector component is null");
  }
  // The blend uses the clamped value so that it cannot overshoot, while t itself decides the end:
  // 1.02 s of a 1 s return gives t = 1.02 and tc = 1.
  const float tc = std::clamp(t, 0.0f, 1.0f);
  const float excess = RaceCameraMath::SpeedExcess(*targetCar);
  const engine::Transform& car = targetCar->CachedTransform();
  const engine::Vector3 c = car.Position();
  const engine::Vector3 target = c - road->RoadForward() * RaceCameraMath::SpeedDistance(*setting, excess) +
                                 road->RoadUp() * setting->HeightToRoadSurface();
  const engine::Vector3 start = car.TransformPoint(startLocalPosition);
  const engine::Vector3 position = start + (target - start) * tc;
  camera->CachedTransform().SetPosition(position);

  const engine::Quaternion to =
      RaceCameraMath::LookRotation(road->RoadForward(), road->RoadUp(), c, position, setting->LookToTargetPercent());
  const engine::Quaternion from =
      engine::LookRotation(car.TransformDirection(startLocalForward), car.TransformDirection(startLocalUp));
  camera->CameraRoot()->SetRotation(engine::Slerp(from, to, tc));
  // From 50 towards 60 degrees, a tc of 0.25 gives 50 + 10 * 0.25 = 52.5.
  camera->Camera()->fieldOfView = startFov + (RaceCameraMath::SpeedFov(*setting, excess) - startFov) * tc;

  if (t >= 1) {
    // The end pose is already applied here, and the follow takes its first field of view from the
    // camera as it attaches.
    camera->Add<CameraMovementInRace>(targetCar);
    RemoveSelf();
  }
}

}  // namespace game
