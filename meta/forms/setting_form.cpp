/*
 * Mirrors the player's record in the settings window and writes the player's changes back to it.
 * OnInit connects the controls to handlers that look up GameDataSystem anew, change one value and
 * request a save. ShowSwitches goes the other way, from the record to the widgets, and runs at
 * init, on each open and after a scale step. The form keeps no copy of a setting, so the record
 * stays the one source; with no record the handlers do nothing.
 */
#include "meta/forms/setting_form.h"

#include <fmt/format.h>

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "meta/components/level_slider.h"
#include "meta/components/multi_click_invoker.h"
#include "meta/components/toggle_button.h"
#include "services/ads/ad_system.h"
#include "tween/shortcuts.h"

namespace game {

// The widgets are used later without null checks, so a control added to the form needs its entry
// here as well.
void SettingForm::Bind(framework::TemplateBinder& b) {
  b.Required("background", background);
  b.Required("processingIcon", processingIcon);
  b.Required("closeButton", closeButton);
  b.Required("windowRoot", windowRoot);
  b.Required("soundToggleButton", soundToggleButton);
  b.Required("musicSlider", musicSlider);
  b.Required("effectsSlider", effectsSlider);
  b.Required("vibrationToggleButton", vibrationToggleButton);
  b.Required("reducedMotionToggleButton", reducedMotionToggleButton);
  b.Required("interfaceScaleButton", interfaceScaleButton);
  b.Required("interfaceScaleText", interfaceScaleText);
  b.Required("restorePurchasePanel", restorePurchasePanel);
  b.Required("restorePurchaseButton", restorePurchaseButton);
  b.Required("adMediationDebuggerButton", adMediationDebuggerButton);
}

void SettingForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  restorePurchasePanel->SetActive(false);
  // Runs before the listeners are attached, so filling in the sliders here cannot come back
  // through SetMusicLevel or SetEffectsLevel as a change by the player.
  ShowSwitches();
  soundToggleButton->OnClick().AddListener([this] { ToggleSound(); });
  musicSlider->OnValueChanged().AddListener([this](float level) { SetMusicLevel(level); });
  effectsSlider->OnValueChanged().AddListener([this](float level) { SetEffectsLevel(level); });
  vibrationToggleButton->OnClick().AddListener([this] { ToggleVibration(); });
  reducedMotionToggleButton->OnClick().AddListener([this] { ToggleReducedMotion(); });
  interfaceScaleButton->OnClick().AddListener([this] { StepInterfaceScale(); });
  closeButton->OnClick().AddListener([] { UIUtility::CloseUIForm(UIFormId::SettingForm); });
  adMediationDebuggerButton->OnClick().AddListener([] {
    // With no ad system present, the taps do nothing.
    if (AdSystem* ads = AdSystem::Get()) ads->ValidateIntegration();
  });
}

void SettingForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // The record may have changed while the form was closed, so the widgets are read afresh.
  ShowSwitches();
  // The first sibling is drawn first, which keeps the background behind the rest of the window.
  background->GetTransform().SetAsFirstSibling();
  processingIcon->SetActive(false);
  // Stops an opening tween that is still running before the scale goes back to zero; two tweens
  // would pull at the same scale.
  if (openTween) openTween->Kill();
  windowRoot->SetLocalScale({0, 0, 0});
  openTween = tween::DoScale(*windowRoot, 1.0f, OpenSeconds);
  openTween->SetEase(tween::Ease::OutBack);
}

void SettingForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  if (openTween) openTween->Kill();
  openTween = nullptr;
  UIFormLogic::OnClose(isShutdown, userData);
}

// Without a record the defaults stand in: sound and vibration on, both levels full, reduced motion
// off and the first interface scale.
void SettingForm::ShowSwitches() {
  const GameDataSystem* data = GameDataSystem::Get();
  soundToggleButton->Toggle(data ? data->SoundEnable() : true);
  musicSlider->SetValue(data ? data->MusicVolume() : 1.0f);
  effectsSlider->SetValue(data ? data->EffectsVolume() : 1.0f);
  vibrationToggleButton->Toggle(data ? data->VibrationEnable() : true);
  reducedMotionToggleButton->Toggle(data && data->ReducedMotion());
  interfaceScaleText->SetText(
      fmt::format("{0}%", data ? data->InterfaceScalePercent() : GameDataSystem::InterfaceScaleSteps.front()));
}

void SettingForm::ToggleSound() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // The record announces the switch, and the audio follows that announcement.
  data->SetSoundEnable(!data->SoundEnable());
  data->RequestSave();
  // Read back from the record instead of assuming the flip, so the button shows what was really
  // stored.
  soundToggleButton->Toggle(data->SoundEnable());
}

// The slider is not set again here: the level came from it, so it already shows the value.
void SettingForm::SetMusicLevel(float level) {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // The audio system follows the record's levels on its next frame.
  data->SetMusicVolume(level);
  data->RequestSave();
}

void SettingForm::SetEffectsLevel(float level) {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  data->SetEffectsVolume(level);
  data->RequestSave();
}

void SettingForm::ToggleVibration() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  data->SetVibrationEnable(!data->VibrationEnable());
  data->RequestSave();
  vibrationToggleButton->Toggle(data->VibrationEnable());
}

void SettingForm::ToggleReducedMotion() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // The new value is worked out from the record, not from the button's own state, so the two
  // cannot drift apart.
  data->SetReducedMotion(!data->ReducedMotion());
  data->RequestSave();
  reducedMotionToggleButton->Toggle(data->ReducedMotion());
}

// Picks the first step above the current scale. If the steps were 100, 115 and 130, then 115 would
// go to 130, 130 would wrap to 100, and a stored 120 that is no step would go to 130. The steps
// must be in ascending order for this to hold.
void SettingForm::StepInterfaceScale() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  const auto& steps = GameDataSystem::InterfaceScaleSteps;
  // The wrap-around case: this value stays when no step is larger than the current one.
  int next = steps.front();
  for (int step : steps)
    if (step > data->InterfaceScalePercent()) {
      // Stopping at the first match matters, as going on would end at the largest step.
      next = step;
      break;
    }
  // The forms' canvas follows the record's scale on its next frame.
  data->SetInterfaceScalePercent(next);
  data->RequestSave();
  // Refreshes the percentage text from the record; the other widgets are re-read along with it.
  ShowSwitches();
}

}  // namespace game
