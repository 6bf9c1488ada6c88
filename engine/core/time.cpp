/*
 * Steps and resets the frame clock behind Time's static getters.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
  // Capped before scaling: a 2 s stall at timeScale 0.5 adds 1/3 s unscaled, 1/6 s scaled.
  unscaledDeltaTime = std::clamp(realSeconds, 0.0f, MaximumDeltaTime);
  deltaTime = unscaledDeltaTime * timeScale;
  unscaledTime += unscaledDeltaTime;
  time += deltaTime;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0;
  time = unscaledTime = 0;
  timeScale = 1;
  frameCount = 0;
}

}  // namespace engine
