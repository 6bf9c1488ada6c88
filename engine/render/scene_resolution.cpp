#include "engine/render/scene_resolution.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Longer gaps are stalls (a hidden page, a scene being loaded), not what drawing costs.
constexpr float LongestFrameJudged = 0.25f;
// A share that proved too slow waits this many frames before it is tried again.
constexpr int TooSlowFrames = 1800;
constexpr float Tolerance = 1e-4f;

float Clamp01(float value) { return std::clamp(std::isfinite(value) ? value : 1.0f, 0.05f, 1.0f); }
}  // namespace

void SceneResolution::SetRange(float low, float high) {
  ceiling = Clamp01(high);
  floor = std::min(Clamp01(low), ceiling);
  tooSlow = 2;
  tooSlowFor = 0;
  SetScale(ceiling);
}

void SceneResolution::SetFrameBudget(float seconds) {
  budget = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  judged = overBudget = withinInARow = 0;
}

void SceneResolution::SetScale(float value) {
  scale = std::clamp(value, floor, ceiling);
  judged = overBudget = withinInARow = 0;
}

void SceneResolution::ReportFrameTime(float seconds) {
  if (budget <= 0 || !(seconds > 0) || seconds > LongestFrameJudged) return;
  if (tooSlowFor > 0 && --tooSlowFor == 0) tooSlow = 2;
  ++judged;
  if (seconds > budget) {
    ++overBudget;
    withinInARow = 0;
  } else {
    ++withinInARow;
  }
  // More than one frame of a verdict over the budget: the scene is drawn with fewer pixels.
  if (judged >= FramesPerVerdict) {
    const bool slow = overBudget > 1;
    judged = overBudget = 0;
    if (slow && scale > floor + Tolerance) {
      tooSlow = std::min(tooSlow, scale);
      tooSlowFor = TooSlowFrames;
      SetScale(scale * Step);
      return;
    }
  }
  if (withinInARow >= FramesBeforeStepUp && scale < ceiling - Tolerance) {
    const float up = std::min(ceiling, scale / Step);
    withinInARow = 0;
    if (up < tooSlow - Tolerance) SetScale(up);
  }
}

int SceneResolution::Scaled(int windowPixels) {
  if (scale >= 1) return std::max(1, windowPixels);
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(windowPixels) * scale)));
}

void SceneResolution::Reset() {
  floor = ceiling = 1;
  budget = 0;
  tooSlow = 2;
  tooSlowFor = 0;
  SetScale(1);
}

}  // namespace engine
