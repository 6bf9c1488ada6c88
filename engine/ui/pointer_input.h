#pragma once
// One pointer sample from the platform: a finger or the mouse going down, moving, lifting, or
// being taken away by the system (a call, a gesture), in screen pixels from the lower-left corner.
#include "engine/math/types.h"

namespace engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerInput {
  int pointerId = 0;
  PointerPhase phase = PointerPhase::Move;
  Vector2 screenPosition{0, 0};
};

}  // namespace engine
