#include "meta/forms/setting_form.h"

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/templates/template_binder.h"
#include "meta/components/multi_click_invoker.h"
#include "meta/components/toggle_button.h"
#include "services/ads/ad_system.h"
#include "tween/shortcuts.h"

namespace game {

void SettingForm::Bind(framework::TemplateBinder& b) {
  b.Required("background", background);
  b.Required("processingIcon", processingIcon);
  b.Required("closeButton", closeButton);
  b.Required("windowRoot", windowRoot);
  b.Required("soundToggleButton", soundToggleButton);
  b.Required("musicToggleButton", musicToggleButton);
  b.Required("vibrationToggleButton", vibrationToggleButton);
  b.Required("restorePurchasePanel", restorePurchasePanel);
  b.Required("restorePurchaseButton", restorePurchaseButton);
  b.Required("adMediationDebuggerButton", adMediationDebuggerButton);
}

void SettingForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  restorePurchasePanel->SetActive(false);
  ShowSwitches();
  soundToggleButton->OnClick().AddListener([this] { ToggleSound(); });
  musicToggleButton->OnClick().AddListener([this] { ToggleMusic(); });
  vibrationToggleButton->OnClick().AddListener([this] { ToggleVibration(); });
  closeButton->OnClick().AddListener([] { UIUtility::CloseUIForm(UIFormId::SettingForm); });
  adMediationDebuggerButton->OnClick().AddListener([] {
    if (AdSystem* ads = AdSystem::Get()) ads->ValidateIntegration();
  });
}

void SettingForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  ShowSwitches();
  background->GetTransform().SetAsFirstSibling();
  processingIcon->SetActive(false);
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

void SettingForm::ShowSwitches() {
  const GameDataSystem* data = GameDataSystem::Get();
  soundToggleButton->Toggle(data ? data->SoundEnable() : true);
  musicToggleButton->Toggle(data ? data->MusicVolume() > 0 : true);
  vibrationToggleButton->Toggle(data ? data->VibrationEnable() : true);
}

void SettingForm::ToggleSound() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // The record announces the switch, and the audio follows that announcement.
  data->SetSoundEnable(!data->SoundEnable());
  data->RequestSave();
  soundToggleButton->Toggle(data->SoundEnable());
}

void SettingForm::ToggleMusic() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // The audio system follows the record's music volume on its next frame.
  data->SetMusicVolume(data->MusicVolume() > 0 ? 0.0f : 1.0f);
  data->RequestSave();
  musicToggleButton->Toggle(data->MusicVolume() > 0);
}

void SettingForm::ToggleVibration() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  data->SetVibrationEnable(!data->VibrationEnable());
  data->RequestSave();
  vibrationToggleButton->Toggle(data->VibrationEnable());
}

}  // namespace game
