#pragma once
// One diamond pack of the store catalogue.
#include <string>

#include "framework/serialization/json_reader.h"

namespace game {

struct IAPDiamondPurchaseConfig {
  int diamondCount = 1;
  /** Displayed price in dollars. */
  float price = 0.1f;
  /** Bonus percentage on the pack's label; 0 or less shows no label. */
  int amountIncreasePercent = 0;
  bool isHotProduct = false;
  std::string productId;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("diamondCount", diamondCount);
    reader.Field("price", price);
    reader.Field("amountIncreasePercent", amountIncreasePercent);
    reader.Field("isHotProduct", isHotProduct);
    reader.Field("productId", productId);
  }
};

}  // namespace game
