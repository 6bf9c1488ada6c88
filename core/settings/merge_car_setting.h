#pragma once
// Level offsets of the garage's car purchases relative to the highest unlocked car level.

#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class MergeCarSetting : public framework::Asset {
 public:
  int CanPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel() const { return canPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel; }
  int QuickPurchaseCarMinLevelLowerThanUnlockCarMaxLevel() const { return quickPurchaseCarMinLevelLowerThanUnlockCarMaxLevel; }
  int QuickPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel() const { return quickPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel; }

  /** Reads the asset's fields; unknown or mistyped fields are errors naming the file and field. */
  void Read(framework::JsonFieldReader& reader);

 private:
  int canPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel = 5;
  int quickPurchaseCarMinLevelLowerThanUnlockCarMaxLevel = 9;
  int quickPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel = 2;
};

}  // namespace game
