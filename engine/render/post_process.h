#pragma once
// Full-screen effects a camera applies after drawing its frame.
#include "engine/math/types.h"

namespace engine {

/** A zoom blur towards a point: samples are taken along the line to center, so the picture smears
 *  outwards from it. width is how far the samples reach (0 = no blur, 1 = all the way to the
 *  centre), strength blends the blurred picture over the sharp one, and nothing inside
 *  innerRadius (in viewport units) is blurred. */
struct RadialBlurSettings {
  bool enabled = false;
  Vector2 center{0.5f, 0.5f};
  float width = 0.0f;
  float strength = 1.0f;
  float innerRadius = 0.0f;

  /** True when drawing it would change the picture. */
  bool IsVisible() const { return enabled && width > 0.0f && strength > 0.0f; }
};

}  // namespace engine
