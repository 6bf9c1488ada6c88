#pragma once
// The settings window: the sound switch (everything), the music switch (the music's volume under
// the sound switch) and the vibration switch, which write the player's record, a
// close button, and a hidden double tap that runs the advertisement SDK's integration check.
// The restore-purchase panel stays hidden: no purchase flow is connected.
#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class MultiClickInvoker;
class ToggleButton;

class SettingForm final : public framework::UIFormLogic {
 public:
  engine::Button* BackButton() const override { return closeButton; }
  static constexpr float OpenSeconds = 0.3f;

  void Bind(framework::TemplateBinder& b) override;
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;

 private:
  /** Shows both switches as the player's record has them. */
  void ShowSwitches();
  void ToggleSound();
  /** Music between full and silent. */
  void ToggleMusic();
  void ToggleVibration();

  engine::GameObject* background = nullptr;
  engine::GameObject* processingIcon = nullptr;
  engine::Button* closeButton = nullptr;
  engine::RectTransform* windowRoot = nullptr;
  ToggleButton* soundToggleButton = nullptr;
  ToggleButton* musicToggleButton = nullptr;
  ToggleButton* vibrationToggleButton = nullptr;
  engine::GameObject* restorePurchasePanel = nullptr;
  engine::Button* restorePurchaseButton = nullptr;
  MultiClickInvoker* adMediationDebuggerButton = nullptr;
  tween::TweenPtr openTween;
};

}  // namespace game
