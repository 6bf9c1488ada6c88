#pragma once
#include "data/save/serializable_dictionary.h"

namespace game {

/** How many cars of each level were bought: the next price of a level follows this count. */
class CarPurchaseRecorder : public SerializableDictionary<int, int> {
 public:
  /** 0 for a level never bought. */
  int GetCount(int level) const { return GetOr(level, 0); }
  void Record(int level) { Set(level, GetCount(level) + 1); }
};

}  // namespace game
