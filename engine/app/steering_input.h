#pragma once
// Steering that does not come through the touch screen: the left and right keys (arrows, A and D)
// and a game controller's left stick. The platform reports changes through its input source; the
// frame loop keeps the latest here for the game to read. Main thread only.
#include <algorithm>

#include "engine/math/types.h"

namespace engine {

class SteeringInput {
 public:
  /** -1 (left held), 0 or 1 (right held). */
  static float KeyAxis() { return keyAxis; }
  static void SetKeyAxis(float value) { keyAxis = std::clamp(value, -1.0f, 1.0f); }
  /** The controller's stick, each axis in -1..1 with up positive, length at most 1. */
  static Vector2 ControllerStick() { return controllerStick; }
  static void SetControllerStick(Vector2 value);
  /** What steers now: a held key is a full deflection and wins over the controller. */
  static Vector2 Stick() { return keyAxis != 0 ? Vector2{keyAxis, 0} : controllerStick; }
  static void Reset() {
    keyAxis = 0;
    controllerStick = {0, 0};
  }

 private:
  static inline float keyAxis = 0;
  static inline Vector2 controllerStick{0, 0};
};

}  // namespace engine
