/*
 * Moves the camera from its opening place to the follow's over a set time. Both ends are worked
 * out anew each update from the car and the road, so the path travels with the car. Position and
 * field of view have their own eases, while the look share runs straight. At the end
 * CameraMovementInRace takes over.
 */
#include "race/camera/camera_movement_in_race_begin.h"

#include <algorithm>

#include "core/settings/match_camera_setting.h"
#include "engine/render/camera.h"
#include "race/camera/camera_movement_in_race.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_math.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "tween/easing_function.h"

namespace game {
namespace {
float Ease(int ease, float start, float end, float t) {
  tween::EasingFunction::Function f = tween::EasingFunction::GetEasingFunction(ease);
  return f ? f(start, end, t) : start + (end - start) * t;  // an unknown ease runs straight
}
}  // namespace

void CameraMovementInRaceBegin::OnEntityUpdate(float elapsed, float) {
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera || !targetCar || !targetCar->Available()) return;
  RoadDetector* road = RaceCameraMath::CameraDetector(*camera);
  const MatchCameraSetting* s = camera->GetMatchCameraSetting();
  if (!road || !s) return;

  // Counted only once the checks above pass, so the opening does not run down while the car or
  // road detector is not there.
  elapsedTime += elapsed;
  const float t = s->BeginCameraMovementDuration() > 0 ? elapsedTime / s->BeginCameraMovementDuration() : 1.0f;
  // Clamped because t can pass 1 on the last frame, and because an ease may overshoot either end.
  const float e = std::clamp(Ease(s->BeginPositionMovementEase(), 0, 1, t), 0.0f, 1.0f);
  const engine::Vector3 f = road->RoadForward(), u = road->RoadUp();
  const engine::Vector3 car = targetCar->CachedTransform().Position();
  const engine::Vector3 from = car - f * s->BeginDistanceToTarget() + u * s->BeginHeightToRoadSurface();
  const engine::Vector3 to = car - f * s->MinDistanceToTarget() + u * s->HeightToRoadSurface();
  const engine::Vector3 position = from + (to - from) * e;
  camera->CachedTransform().SetPosition(position);

  const float tc = std::clamp(t, 0.0f, 1.0f);
  // Halfway from a share of 0.2 to one of 0.6, this gives 0.2 + 0.4 * 0.5 = 0.4.
  const float share = s->BeginLookToTargetPercent() + (s->LookToTargetPercent() - s->BeginLookToTargetPercent()) * tc;
  camera->CameraRoot()->SetRotation(RaceCameraMath::LookRotation(f, u, car, position, share));
  // The last frame's time runs a little past the end; the view ends exactly on the follow's.
  camera->Camera()->fieldOfView = Ease(s->BeginFovEase(), s->BeginFov(), s->MinFOV(), std::min(t, 1.0f));

  if (t >= 1) {
    // Added after the field of view is set, since the follow starts from the value it finds on the
    // camera.
    camera->Add<CameraMovementInRace>(targetCar);
    RemoveSelf();
  }
}

}  // namespace game
