/*
 * Ties the attribution SDK's running time to a scene component: it hands over key and receiver,
 * then starts, and clears the SDK again on destruction.
 */
#include "services/report/appsflyer_init.h"

#include "core/settings/report_setting.h"
#include "core/settings/setting_registry.h"
#include "engine/app/application.h"
#include "engine/core/log.h"

namespace game {

void AppsflyerInit::InitAppsflyer() {
  const auto& setting = SettingRegistry::ReportSetting();
  const framework::Secret key = setting ? setting->AppsFlyerDevKey() : framework::Secret{};
  if (key.Empty()) {
    engine::Log::Warning("ReportSetting has no attribution key for this platform; attribution stays off");
    return;
  }
  AttributionSdk& sdk = AttributionSdk::Instance();
  sdk.InitSdk(key, this);
  // A key that is not empty proves setting is not null, so it can be dereferenced here.
  if (engine::Application::GetPlatform() == engine::RuntimePlatform::IPhone) sdk.SetAppId(setting->AppsFlyerIosAppId());
  sdk.StartSdk();
}

void AppsflyerInit::OnDestroy() {
  // If a later instance has replaced this one in Awake, the SDK is left alone.
  if (current != this) return;
  current = nullptr;
  // The SDK must not call back into a destroyed receiver.
  AttributionSdk::Instance().Reset();
}

}  // namespace game
