/*
 * Loads the store catalogue, with the diamond packs read as one list of nested configs.
 */
#include "core/settings/iap_setting.h"

namespace game {

void IAPSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("removeAdsProductId", removeAdsProductId);
  reader.Field("removeAdsPrice", removeAdsPrice);
  reader.Field("diamondPurchaseConfigs", diamondPurchaseConfigs);
}

}  // namespace game
