/*
 * Polls AdSystem at a fixed interval and turns a button from gray to usable once a rewarded video
 * is ready. OnEnable starts gray with a fresh timer, Update does the polling and starts the shake,
 * and OnDisable undoes both. The shake handle doubles as the sign that a shake is running, so
 * StopShake has to clear it whenever it kills the tween.
 */
#include "services/ads/reward_ad_button_interact_updater.h"

#include "core/ui/ui_utility.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/templates/template_binder.h"
#include "services/ads/ad_system.h"
#include "tween/sequence.h"
#include "tween/shortcuts.h"

namespace game {

void RewardAdButtonInteractUpdater::Bind(framework::TemplateBinder& b) {
  b.Field("targetButton", targetButton);
  b.Field("checkInterval", checkInterval);
  b.Field("shakeWhenRewardAdReady", shakeWhenRewardAdReady);
  b.Field("rewardAdButtonShakeAngle", rewardAdButtonShakeAngle);
  b.Field("rewardAdButtonShakeDuration", rewardAdButtonShakeDuration);
  b.Field("rewardAdButtonShakeCount", rewardAdButtonShakeCount);
  b.Field("rewardAdButtonShakeInterval", rewardAdButtonShakeInterval);
}

engine::Graphic* RewardAdButtonInteractUpdater::ButtonGraphic() const {
  if (!targetButton) return nullptr;
  // The button's own target graphic comes first; without one, an Image on the same object is
  // grayed, and if that is missing too only the interactable flag changes.
  if (engine::Graphic* g = targetButton->TargetGraphic()) return g;
  return targetButton->GetGameObject().GetComponent<engine::Image>();
}

void RewardAdButtonInteractUpdater::SetButtonUsable(bool usable) {
  if (!targetButton) return;
  if (engine::Graphic* g = ButtonGraphic()) UIUtility::SetGray(*g, !usable);
  targetButton->SetInteractable(usable);
}

void RewardAdButtonInteractUpdater::OnEnable() {
  // The first check comes a full checkInterval after enabling, so even with a video ready the
  // button stays gray for 1 s at the default.
  timer = 0;
  SetButtonUsable(false);
}

void RewardAdButtonInteractUpdater::OnDisable() {
  SetButtonUsable(false);
  StopShake();
  // Killing a punch halfway would leave the button tilted, so its rotation is put back, after
  // StopShake so that the tween cannot turn it again.
  if (targetButton) targetButton->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void RewardAdButtonInteractUpdater::OnDestroy() { StopShake(); }

void RewardAdButtonInteractUpdater::StopShake() {
  if (shake) shake->Kill();
  shake = nullptr;
}

void RewardAdButtonInteractUpdater::Update() {
  // Real time: the check goes on under a paused or slowed game.
  timer += engine::Time::UnscaledDeltaTime();
  if (timer < checkInterval) return;
  timer = 0;
  AdSystem* ads = AdSystem::Get();
  // A video that is not ready leaves the button as it is; a button already enabled is not grayed
  // again here.
  if (!targetButton || !ads || !ads->IsRewardedVideoReady()) return;
  SetButtonUsable(true);
  if (!shakeWhenRewardAdReady) {
    StopShake();
    return;
  }
  // Later checks come through here while the shake loops; without this each would stack another
  // sequence on the same transform.
  if (shake) return;
  auto sequence = tween::NewSequence();
  sequence->Append(tween::DoPunchRotation(targetButton->GetTransform(), {0, 0, rewardAdButtonShakeAngle},
                                          rewardAdButtonShakeDuration, rewardAdButtonShakeCount, 1.0f));
  // The pause is part of the loop: with the defaults, 1 s of shaking and 1 s of rest make a 2 s
  // cycle that repeats until StopShake.
  sequence->AppendInterval(rewardAdButtonShakeInterval);
  sequence->SetLoops(-1);
  sequence->SetLink(targetButton->GetGameObject());
  shake = sequence;
}

}  // namespace game
