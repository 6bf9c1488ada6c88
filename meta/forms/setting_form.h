#pragma once
// The settings window: the sound switch (everything), sliders for the music's and the effects'
// levels under it, the vibration switch, the reduced-motion switch and the text size (stepping
// through the interface scales), which write the player's record at once and ask for a save; a
// close button, and a hidden double tap that runs the advertisement SDK's integration check.
// The restore-purchase panel stays hidden: no purchase flow is connected.
#include "framework/ui/ui_form_logic.h"
#include "tween/tween.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class LevelSlider;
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
  /** Shows the switches, sliders and text size as the player's record has them. */
  void ShowSwitches();
  void ToggleSound();
  void SetMusicLevel(float level);
  void SetEffectsLevel(float level);
  void ToggleVibration();
  void ToggleReducedMotion();
  /** The next interface scale, after the largest the smallest. */
  void StepInterfaceScale();

  engine::GameObject* background = nullptr;
  engine::GameObject* processingIcon = nullptr;
  engine::Button* closeButton = nullptr;
  engine::RectTransform* windowRoot = nullptr;
  ToggleButton* soundToggleButton = nullptr;
  LevelSlider* musicSlider = nullptr;
  LevelSlider* effectsSlider = nullptr;
  ToggleButton* vibrationToggleButton = nullptr;
  ToggleButton* reducedMotionToggleButton = nullptr;
  engine::Button* interfaceScaleButton = nullptr;
  engine::Text* interfaceScaleText = nullptr;
  engine::GameObject* restorePurchasePanel = nullptr;
  engine::Button* restorePurchaseButton = nullptr;
  MultiClickInvoker* adMediationDebuggerButton = nullptr;
  tween::TweenPtr openTween;
};

}  // namespace game
