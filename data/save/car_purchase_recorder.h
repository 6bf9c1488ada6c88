#pragma once
#include <limits>

#include "data/save/serializable_dictionary.h"

namespace game {

/** How many cars of each level were bought: the next price of a level follows this count. */
class CarPurchaseRecorder : public SerializableDictionary<int, int> {
 public:
  /** 0 for a level never bought. */
  int GetCount(int level) const { return GetOr(level, 0); }
  /** One more purchase of level; the count stops at the top of int instead of wrapping. */
  void Record(int level) {
    const int count = GetCount(level);
    Set(level, count < std::numeric_limits<int>::max() ? count + 1 : count);
  }
};

}  // namespace game
