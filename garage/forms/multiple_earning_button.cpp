/*
 * Offers multiplied earnings for a rewarded advertisement and shows the time left on a timer that
 * slides in and out. A click hands two actions to the offer: one starts the multiplier in
 * EarningSystem, the other starts the countdown here. The countdown is only a display; the
 * system's own event that the multiplier has ended also stops it. OnOpen picks up a run already in
 * progress, and OnClose cancels the task and the subscription.
 */
#include "garage/forms/multiple_earning_button.h"

#include <fmt/format.h>

#include <cmath>

#include "core/events/game_events.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/task/task.h"
#include "framework/templates/template_binder.h"
#include "garage/events/multiple_earning_changed_event_args.h"
#include "garage/rewards/earning_system.h"
#include "services/ads/ad_system.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
constexpr float SlideSeconds = 0.3f;

// Length shown for a fresh run, 180 seconds (3:00) when no game setting is registered.
float FullDuration() {
  const auto& setting = SettingRegistry::GameSetting();
  return setting ? setting->IdleCoinRainMultipleEarningDuration() : 180.0f;
}
}  // namespace

// The event callback captures this, so it must not outlive the button.
MultipleEarningButton::~MultipleEarningButton() { Unsubscribe(); }

void MultipleEarningButton::Bind(framework::TemplateBinder& b) {
  b.Required("button", button);
  b.Required("timerRectTransform", timerRectTransform);
  b.Required("timerText", timerText);
  b.Field("timerHidePosY", timerHidePosY);
}

void MultipleEarningButton::OnInit() {
  button->OnClick().AddListener([this] { OnClick(); });
}

// A slide left over from the last close is killed first, or it would go on moving the timer after
// it is placed. The check timer starts full, so the first OnUpdate tests the advertisement at
// once.
void MultipleEarningButton::OnOpen() {
  tween::KillTweensOf(timerRectTransform);
  timerRectTransform->SetAnchoredPosition({0, timerHidePosY});
  Subscribe();
  // Until the first check the button looks as the advertisement's readiness says.
  adCheckTimer = AdCheckInterval;
  EarningSystem* earning = EarningSystem::Get();
  // Resumes with the time left, not the full duration: with 100 seconds to go the timer starts at
  // 1:39.
  if (earning && earning->MultipleRemainingTime() > 0) StartCountdown(earning->MultipleRemainingTime());
}

// Asks for readiness once per AdCheckInterval instead of each frame. Without an ad system the
// button keeps its present look.
void MultipleEarningButton::OnUpdate(float elapsed, float) {
  adCheckTimer += elapsed;
  if (adCheckTimer < AdCheckInterval) return;
  adCheckTimer = 0;
  AdSystem* ads = AdSystem::Get();
  if (!ads) return;
  const bool ready = ads->IsRewardedVideoReady();
  button->SetInteractable(ready);
  if (auto* image = button->GetGameObject().GetComponent<engine::Image>()) UIUtility::SetGray(*image, !ready);
}

void MultipleEarningButton::OnClose(bool) {
  StopCountdown();
  Unsubscribe();
}

void MultipleEarningButton::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  GameEvents::Subscribe(MultipleEarningChangedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) {
                          const auto* changed = EventAs<MultipleEarningChangedEventArgs>(e);
                          // Only the end is handled here; a start comes through the offer's
                          // rewarded action or OnOpen.
                          if (changed && !changed->Active()) StopCountdown();
                        });
}

void MultipleEarningButton::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  GameEvents::Unsubscribe(MultipleEarningChangedEventArgs::EventId, this);
}

void MultipleEarningButton::OnClick() {
  EarningSystem* earning = EarningSystem::Get();
  // A press during a running multiplier is ignored, so no second offer is opened for it.
  if (!earning || earning->IsMultipleActive()) return;
  // The reward is owed even when the garage closed meanwhile; only the countdown needs the button.
  RewardedAdOffer::Outcome outcome;
  // Captures nothing and looks the system up when it runs, so it does not depend on this button
  // still existing.
  outcome.grant = [] {
    if (EarningSystem* system = EarningSystem::Get()) system->StartMultipleEarning();
  };
  outcome.rewarded = [this] { StartCountdown(); };
  adOffer.Press(std::move(outcome));
}

void MultipleEarningButton::SlideTimer(float y) {
  tween::KillTweensOf(timerRectTransform);
  tween::DoAnchorPosY(*timerRectTransform, y, SlideSeconds);
}

// The former task is cancelled first, otherwise two countdowns would write to the same text in
// turn. No value means a full run.
void MultipleEarningButton::StartCountdown(std::optional<float> seconds) {
  tasks.Cancel(countdownRoutine);
  countdownRoutine = tasks.Spawn(Countdown(seconds ? *seconds : FullDuration()));
}

void MultipleEarningButton::StopCountdown() {
  tasks.Cancel(countdownRoutine);
  SlideTimer(timerHidePosY);
}

// The handle alone is not enough, so the scheduler is asked whether its task still runs.
bool MultipleEarningButton::IsCountingDown() const {
  return countdownRoutine.Valid() && framework::TaskScheduler::Get().IsRunning(countdownRoutine);
}

// Rounds down and pads the seconds: 125.7 gives 2:05. Values below zero show as 0:00.
std::string MultipleEarningButton::FormatRemaining(float seconds) {
  const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
  return fmt::format("{0}:{1:02}", whole / 60, whole % 60);
}

framework::Task<void> MultipleEarningButton::Countdown(float remaining) {
  SlideTimer(0);
  // The body runs at least once, even for less than a second. From 2.5 it shows 0:01, 0:00 and
  // 0:00, and the timer slides away after the third wait.
  do {
    // The display runs one second ahead: 2:59 at the start of a three-minute run.
    remaining -= 1;
    timerText->SetText(FormatRemaining(remaining));
    co_await framework::WaitSeconds(1);
  } while (remaining > 0);
  SlideTimer(timerHidePosY);
}

}  // namespace game
