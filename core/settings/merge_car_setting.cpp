/*
 * Fills the three level offsets from the asset's JSON fields, each keyed by its member's name; the
 * int defaults are declared with the members.
 */
#include "core/settings/merge_car_setting.h"

namespace game {

void MergeCarSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("canPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel", canPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel);
  reader.Field("quickPurchaseCarMinLevelLowerThanUnlockCarMaxLevel", quickPurchaseCarMinLevelLowerThanUnlockCarMaxLevel);
  reader.Field("quickPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel", quickPurchaseCarMaxLevelLowerThanUnlockCarMaxLevel);
}

}  // namespace game
