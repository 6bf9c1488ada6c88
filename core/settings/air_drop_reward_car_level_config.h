#pragma once
// One step of the airdrop car levels: up to a highest unlocked level of targetMaxUnlockCarLevel,
// airdropped cars are levelLowerThanTargetLevel levels below it.
#include "framework/serialization/json_reader.h"

namespace game {

struct AirDropRewardCarLevelConfig {
  int targetMaxUnlockCarLevel = 34;
  int levelLowerThanTargetLevel = 6;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("targetMaxUnlockCarLevel", targetMaxUnlockCarLevel);
    reader.Field("levelLowerThanTargetLevel", levelLowerThanTargetLevel);
  }
};

}  // namespace game
