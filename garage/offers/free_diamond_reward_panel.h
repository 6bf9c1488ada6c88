#pragma once
// The garage's small free-diamond panel: it counts down to the next free reward and, once it is
// ready, pulses and reads "COLLECT"; a tap credits the diamonds and shows them flying from the
// panel to the diamond counter. A light sweeps across it now and then.
#include <string>

#include "garage/forms/garage_form_element.h"
#include "tween/sequence.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class FreeDiamondRewardPanel final : public GarageFormElement {
 public:
  ~FreeDiamondRewardPanel() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit() override;
  void OnOpen() override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnClose(bool isShutdown) override;

  /** Claims a ready reward; nothing while the wait runs. */
  void OnClick();
  engine::Text* CountDownTimerText() const { return countDownTimerText; }
  engine::Text* RewardCountText() const { return rewardCountText; }
  bool IsPulsing() const { return pulsing; }
  /** "COLLECT" at or below zero, else "hh:mm:ss" with the hours part of the day. */
  static std::string FormatRemaining(float seconds);

 private:
  void RefreshTimerText();
  void SetPulsing(bool on);
  void StartFlowLight();
  void Hide();

  engine::Text* countDownTimerText = nullptr;
  engine::Text* rewardCountText = nullptr;
  engine::RectTransform* flowLightImage = nullptr;
  float flowLightOnceDuration = 0.2f;
  float flowLightIntervalTime = 0.5f;

  float refreshTimer = 0;
  tween::SequencePtr flowLightSequence;
  bool pulsing = false;
  bool clickRegistered = false;
};

}  // namespace game
