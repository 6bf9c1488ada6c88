#pragma once
// The buttons at the side of the garage: the lucky wheel, shown from the player level that
// unlocks it and pulsing while a spin can be paid with diamonds or an advertisement; the store
// button, which opens the store window; the VIP and remove-advertisement buttons stay hidden.
#include "garage/forms/garage_form_element.h"

namespace engine {
class Button;
}

namespace game {

class RightTopButtons final : public GarageFormElement {
 public:
  ~RightTopButtons() override;
  void Bind(framework::TemplateBinder& b) override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose(bool isShutdown) override;

  engine::Button* LuckyWheelButton() const { return luckyWheelButton; }
  engine::Button* IapShopButton() const { return iapShopButton; }
  /** Pulses the lucky wheel button while a spin is affordable or an advertisement is ready. */
  void RefreshLuckyWheelPulse();
  bool IsLuckyWheelPulsing() const { return pulsing; }

 private:
  static bool LuckyWheelActiveAt(int playerLevel);
  void Unsubscribe();

  engine::Button* luckyWheelButton = nullptr;
  engine::Button* iapShopButton = nullptr;
  engine::Button* vipButton = nullptr;
  engine::Button* removeAdButton = nullptr;
  float buttonScaleUpSize = 1.1f;
  float buttonScaleUpTime = 1.0f;
  bool subscribed = false;
  bool pulsing = false;
};

}  // namespace game
