#pragma once
// One step of the fire trail colours: the trail of a combo up to `combo` takes `color`.
#include "engine/math/types.h"
#include "framework/serialization/json_reader.h"

namespace game {

struct FirePathColorConfig {
  int combo = 0;
  engine::Color color = engine::Colors::White;

  void Read(framework::JsonFieldReader& reader) {
    reader.Field("combo", combo);
    reader.Field("color", color);
  }
};

}  // namespace game
