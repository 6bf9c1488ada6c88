/*
 * Shows a reward with its countdown and claims it on a click. OnOpen draws the reward, the time
 * and a sweeping light, OnUpdate redraws the time once a second, and OnClick claims through the
 * system, then redraws or hides the panel. The reward and the remaining time belong to the system,
 * which is looked up again at each use. The panel's own state is its animations, which OnClose and
 * Hide both stop.
 */
#include "garage/offers/free_diamond_reward_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/offers/free_diamond_system.h"
#include "tween/sequence.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
// A missing system and a disabled one both come back as null, so callers need a single check.
FreeDiamondSystem* LiveSystem() {
  FreeDiamondSystem* system = FreeDiamondSystem::Get();
  return system && system->Enabled() ? system : nullptr;
}
}  // namespace

FreeDiamondRewardPanel::~FreeDiamondRewardPanel() {
  // The sequence loops without end, so it has to be stopped when its panel goes.
  if (flowLightSequence) flowLightSequence->Kill();
}

void FreeDiamondRewardPanel::Bind(framework::TemplateBinder& b) {
  b.Required("countDownTimerText", countDownTimerText);
  b.Required("rewardCountText", rewardCountText);
  b.Required("flowLightImage", flowLightImage);
  b.Field("flowLightOnceDuration", flowLightOnceDuration);
  b.Field("flowLightIntervalTime", flowLightIntervalTime);
}

void FreeDiamondRewardPanel::OnInit() {
  // A repeated OnInit must not add a second trigger, or one click would run OnClick twice.
  if (clickRegistered) return;
  clickRegistered = true;
  UIUtility::AddEventTrigger(GetGameObject(), engine::EventTriggerType::PointerClick,
                             [this](engine::PointerEventData&) { OnClick(); });
}

void FreeDiamondRewardPanel::OnOpen() {
  FreeDiamondSystem* system = LiveSystem();
  if (!system) {
    Hide();
    return;
  }
  GetGameObject().SetActive(true);
  refreshTimer = 0;
  rewardCountText->SetText(fmt::format("x{0}", system->NextReward()));
  RefreshTimerText();
  StartFlowLight();
}

void FreeDiamondRewardPanel::StartFlowLight() {
  if (flowLightSequence) flowLightSequence->Kill();
  // The light sweeps from the right edge to the left one, then rests.
  auto* panel = GetGameObject().GetTransformAs<engine::RectTransform>();
  // From just beyond one edge to just beyond the other, so the resting light is masked away.
  const float half = (panel ? panel->GetRect().width * 0.5f : 100.0f) + flowLightImage->SizeDelta().x;
  // A panel 400 wide with a light 60 wide gives 260, so the light travels from 260 to -260.
  flowLightImage->SetAnchoredPosition({half, 0});
  flowLightSequence = tween::Sequence::Create();
  // The rest is part of the loop, so one round lasts the sweep plus the interval; Restart then
  // puts the light back at the right edge.
  flowLightSequence->Append(tween::DoAnchorPosX(*flowLightImage, -half, flowLightOnceDuration))
      ->AppendInterval(flowLightIntervalTime)
      ->SetLoops(-1, tween::LoopType::Restart)
      ->SetTarget(this);
}

void FreeDiamondRewardPanel::OnUpdate(float elapsed, float) {
  if (!GetGameObject().ActiveSelf()) return;
  refreshTimer += elapsed;
  if (refreshTimer < 1) return;
  // Subtracting keeps the remainder: at 1.02 the next second starts from 0.02, so the refreshes do
  // not lag further and further behind.
  refreshTimer -= 1;
  RefreshTimerText();
}

void FreeDiamondRewardPanel::OnClose(bool) {
  if (flowLightSequence) flowLightSequence->Kill();
  flowLightSequence = nullptr;
  SetPulsing(false);
}

std::string FreeDiamondRewardPanel::FormatRemaining(float seconds) {
  if (seconds <= 0) return "COLLECT";
  // Rounded down: 3725.9 reads 01:02:05, and the last half second reads 00:00:00 before COLLECT
  // appears.
  const long whole = static_cast<long>(std::floor(seconds));
  // The hours part of the day, as a clock shows it: 25 hours read 01.
  return fmt::format("{0:02}:{1:02}:{2:02}", (whole / 3600) % 24, (whole / 60) % 60, whole % 60);
}

void FreeDiamondRewardPanel::RefreshTimerText() {
  FreeDiamondSystem* system = LiveSystem();
  const float t = system ? system->RemainingTime() : 0;
  countDownTimerText->SetText(FormatRemaining(t));
  // The same limit as in FormatRemaining, so the panel pulses exactly while the text reads
  // COLLECT.
  SetPulsing(t <= 0);
}

void FreeDiamondRewardPanel::SetPulsing(bool on) {
  // The timer text asks for this every second; without the early return each call would restart a
  // running pulse.
  if (pulsing == on) return;
  engine::Transform& t = GetGameObject().GetTransform();
  tween::KillTweensOf(&t);
  // A pulse can be stopped at any size, so the scale goes back to 1 first. The new pulse then
  // swings between 1 and 1.2, one second each way.
  t.SetLocalScale(engine::Vector3(1));
  pulsing = on;
  if (on) tween::DoScale(t, 1.2f, 1.0f)->SetLoops(-1, tween::LoopType::Yoyo);
}

void FreeDiamondRewardPanel::Hide() {
  if (flowLightSequence) flowLightSequence->Kill();
  flowLightSequence = nullptr;
  SetPulsing(false);
  GetGameObject().SetActive(false);
}

void FreeDiamondRewardPanel::OnClick() {
  FreeDiamondSystem* system = LiveSystem();
  if (!system) return;
  // The claim credits the diamonds; the burst only shows them arriving.
  if (!system->TryClaim()) return;
  if (auto* garage = UIUtility::GetUIForm<CarMergeMainForm>(UIFormId::CarMergeMainForm))
    garage->BurstAndGainDiamondAnimation(GetGameObject().GetTransform().Position());
  SetPulsing(false);
  // Looked up again after the claim: if the system is no longer live, the panel hides instead of
  // offering a next reward.
  if (!LiveSystem()) {
    Hide();
    return;
  }
  rewardCountText->SetText(fmt::format("x{0}", system->NextReward()));
  RefreshTimerText();
}

}  // namespace game
