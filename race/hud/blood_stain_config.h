#pragma once
// How many extra blood stains a combo of exactly `specificCombo` breaks sprays.
#include "framework/serialization/json_reader.h"

namespace game {

struct BloodStainConfig {
  int specificCombo = 0;
  int extraBloodStainCount = 0;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("specificCombo", specificCombo);
    reader.Field("extraBloodStainCount", extraBloodStainCount);
  }
};

}  // namespace game
