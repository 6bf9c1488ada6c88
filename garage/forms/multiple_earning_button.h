#pragma once
// The garage's offer to multiply the earnings for a while in exchange for a rewarded
// advertisement. While multiplied earning runs, a panel slides out under the button and counts
// down; the earning system's own timer decides when it ends, and its end hides the panel.
#include <memory>
#include <optional>

#include "services/ads/rewarded_ad_offer.h"
#include "framework/task/task_scheduler.h"
#include "framework/task/task_scope.h"
#include "garage/forms/garage_form_element.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class MultipleEarningButton final : public GarageFormElement {
 public:
  static constexpr float AdCheckInterval = 1.0f;

  ~MultipleEarningButton() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit() override;
  void OnOpen() override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown) override;

  /** Offers the advertisement; a rewarded one starts multiplied earning and the countdown. */
  void OnClick();
  /** Slides the panel out and counts down from seconds (the full duration when none). */
  void StartCountdown(std::optional<float> seconds = std::nullopt);
  void StopCountdown();
  bool IsCountingDown() const;

  engine::Button* Button() const { return button; }
  engine::RectTransform* TimerRectTransform() const { return timerRectTransform; }
  engine::Text* TimerText() const { return timerText; }
  float TimerHidePosY() const { return timerHidePosY; }
  /** "2:59" for 179 seconds. */
  static std::string FormatRemaining(float seconds);

 private:
  framework::Task<void> Countdown(float seconds);
  void SlideTimer(float y);
  void Subscribe();
  void Unsubscribe();

  engine::Button* button = nullptr;
  engine::RectTransform* timerRectTransform = nullptr;
  engine::Text* timerText = nullptr;
  float timerHidePosY = 0;

  framework::TaskHandle countdownRoutine;
  float adCheckTimer = 0;
  bool subscribed = false;
  RewardedAdOffer adOffer{"TripleReward"};
  framework::TaskScope tasks;  // last: the countdown ends before any other member goes
};

}  // namespace game
