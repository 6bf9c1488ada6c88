/*
 * Loads the ad settings from named JSON fields and picks the application key by platform on each
 * call.
 */
#include "core/settings/advertisement_setting.h"

#include "engine/app/application.h"

namespace game {

void AdvertisementSetting::Read(framework::JsonFieldReader& reader) {
  // The string is the asset's field name; renaming the member must leave it unchanged.
  reader.Field("iosAppKey", iosAppKey);
  reader.Field("androidApplKey", androidApplKey);
  reader.Field("interstitialAdCoolDownSeconds", interstitialAdCoolDownSeconds);
}

const framework::Secret& AdvertisementSetting::AppKey() const {
  return engine::Application::GetPlatform() == engine::RuntimePlatform::IPhone ? iosAppKey : androidApplKey;
}

}  // namespace game
