#pragma once
#include <optional>
#include <string>
#include <vector>

#include "data/save/persistence_data.h"

namespace game {

/** The ranges a record must keep that come from the balance tables and settings; a limit that is
 *  not known yet (tables not loaded) is not checked. */
struct RecordLimits {
  /** The Vehicle table's highest car level, or 0. */
  int maxCarLevel = 0;
  /** The highest player level the Level table lets a player reach, or 0. */
  int maxPlayerLevel = 0;
  /** The opponents' dynamic speed range from the first race's opponent setting. */
  std::optional<float> minAiForwardSpeed;
  std::optional<float> maxAiForwardSpeed;

  /** Car and player level limits only. */
  static RecordLimits Levels(int maxCarLevel, int maxPlayerLevel) {
    RecordLimits limits;
    limits.maxCarLevel = maxCarLevel;
    limits.maxPlayerLevel = maxPlayerLevel;
    return limits;
  }
};

/** Brings a loaded record back into the shape the game relies on, describing each value it had to
 *  replace. It keeps whatever is valid: every number is brought into the range its member declares
 *  (persistence_data_members.h), and levels into what the tables allow; only what is no car at all
 *  (a level the Vehicle table does not know) or no count (a negative purchase count) is dropped. */
class PersistenceDataCheck {
 public:
  static void Apply(PersistenceData& data, const RecordLimits& limits, std::vector<std::string>& corrections);
};

}  // namespace game
