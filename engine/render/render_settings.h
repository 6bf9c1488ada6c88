#pragma once
// Scene-wide lighting the renderer reads every frame.
#include "engine/math/types.h"

namespace engine {

class RenderSettings {
 public:
  /** Light added to every lit surface regardless of direction. */
  static Color AmbientLight() { return ambientLight; }
  static void SetAmbientLight(Color value) { ambientLight = value; }
  static float AmbientIntensity() { return ambientIntensity; }
  static void SetAmbientIntensity(float value) { ambientIntensity = value < 0 ? 0 : value; }
  /** Back to start-up values (tests, scene changes). */
  static void Reset() {
    ambientLight = DefaultAmbient;
    ambientIntensity = 1.0f;
  }

  static constexpr Color DefaultAmbient{0.4f, 0.4f, 0.45f, 1.0f};

 private:
  static inline Color ambientLight = DefaultAmbient;
  static inline float ambientIntensity = 1.0f;
};

}  // namespace engine
