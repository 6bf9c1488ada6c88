/*
 * Offers the loaded catalogue through const accessors. The product id and the pack list are
 * returned by reference, so callers must not keep them longer than this asset.
 */
#pragma once
// The store catalogue: the remove-ads product and the diamond packs.
#include <string>
#include <vector>

#include "core/settings/iap_diamond_purchase_config.h"
#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class IAPSetting : public framework::Asset {
 public:
  const std::string& RemoveAdsProductId() const { return removeAdsProductId; }
  float RemoveAdsPrice() const { return removeAdsPrice; }
  const std::vector<IAPDiamondPurchaseConfig>& DiamondPurchaseConfigs() const { return diamondPurchaseConfigs; }

  void Read(framework::JsonFieldReader& reader);

 private:
  std::string removeAdsProductId;
  float removeAdsPrice = 2.99f;
  // Each entry reads its own fields through IAPDiamondPurchaseConfig::Read, so a new pack field
  // belongs there.
  std::vector<IAPDiamondPurchaseConfig> diamondPurchaseConfigs;
};

}  // namespace game
