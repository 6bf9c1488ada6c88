#pragma once
#include <string>
#include <vector>

#include "data/save/persistence_data.h"

namespace game {

/** Brings a loaded record back into the shape the game relies on, describing each value it had to
 *  replace: gift boxes only on real slots, no negative diamonds, car levels the Vehicle table
 *  knows, a graphic quality that exists. */
class PersistenceDataCheck {
 public:
  /** maxCarLevel is the Vehicle table's highest level, or 0 when no table is loaded. */
  static void Apply(PersistenceData& data, int maxCarLevel, std::vector<std::string>& corrections);
};

}  // namespace game
