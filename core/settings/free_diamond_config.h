#pragma once
// One step of the free diamond rewards: claims up to MaxGainCount give GainDiamondCount diamonds
// after a wait of `seconds`. The capitalised names are the asset's own field names.
#include "framework/serialization/json_reader.h"

namespace game {

struct FreeDiamondConfig {
  int MaxGainCount = 1;
  int seconds = 10;
  int GainDiamondCount = 10;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("MaxGainCount", MaxGainCount);
    reader.Field("seconds", seconds);
    reader.Field("GainDiamondCount", GainDiamondCount);
  }
};

}  // namespace game
