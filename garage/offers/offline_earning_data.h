#pragma once
// What the offline earnings form is opened with: the coins the cars earned while the player was away.
#include "data/big_number/big_number_utility.h"

namespace game {

struct OfflineEarningData {
  BigInteger reward = 0;
};

}  // namespace game
