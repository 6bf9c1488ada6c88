/*
 * Reads the attribution keys from JSON and selects a developer key by runtime platform.
 */
#include "core/settings/report_setting.h"

#include "engine/app/application.h"

namespace game {

void ReportSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("appsFlyerDevKeyIOS", appsFlyerDevKeyIOS);
  reader.Field("appsFlyerDevKeyAndroid", appsFlyerDevKeyAndroid);
  reader.Field("appsFlyerIosAppId", appsFlyerIosAppId);
}

// The returned reference points into this asset, so it must not outlive it.
const framework::Secret& ReportSetting::AppsFlyerDevKey() const {
  return engine::Application::GetPlatform() == engine::RuntimePlatform::IPhone ? appsFlyerDevKeyIOS : appsFlyerDevKeyAndroid;
}

}  // namespace game
