/*
 * Listens for the car-break event while attached and answers each one with a position tween on the
 * camera's shake root, its values read from the match camera setting at that moment.
 */
#include "race/camera/camera_collide_shake.h"

#include "core/events/game_events.h"
#include "core/settings/match_camera_setting.h"
#include "data/game_data_system.h"
#include "engine/scene/transform.h"
#include "race/camera/race_camera_entity.h"
#include "race/events/car_break_event_args.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {

void CameraCollideShake::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  GameEvents::Subscribe(CarBreakEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs&) { Shake(); });
}

void CameraCollideShake::OnComponentDetach() {
  // The handler captures this component, so it must not stay subscribed after the component has
  // gone.
  GameEvents::Unsubscribe(CarBreakEventArgs::EventId, this);
  TypedEntityComponentBase::OnComponentDetach();
}

void CameraCollideShake::Shake() {
  RaceCameraEntity* camera = OwnerLogic();
  if (!camera || GameDataSystem::MotionReduced()) return;
  const MatchCameraSetting* setting = camera->GetMatchCameraSetting();
  engine::Transform* root = camera->CameraShakeRoot();
  if (!setting || !root) return;
  // The old tween has to stop before the reset, or it would go on moving the root. Without the
  // reset, a shake cut off midway would leave its offset behind.
  tween::KillTweensOf(root);
  root->SetLocalPosition({0, 0, 0});
  tween::DoShakePosition(*root, setting->CollideShakeDuration(), setting->CollideShakeStrength(),
                         setting->CollideShakeVibrato(), setting->CollideShakeRandomness(), true);
}

}  // namespace game
