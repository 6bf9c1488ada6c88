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
 *  replace. It repairs rather than discards: a car above the top level becomes a top car, a car
 *  the player owns counts as unlocked, counts never go below zero. */
class PersistenceDataCheck {
 public:
  static void Apply(PersistenceData& data, const RecordLimits& limits, std::vector<std::string>& corrections);
};

}  // namespace game
