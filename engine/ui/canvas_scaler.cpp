#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
  scaleMode = value;
  Refresh();
}

void CanvasScaler::SetReferenceResolution(Vector2 value) {
  if (!(value.x > 0 && value.y > 0)) throw std::invalid_argument("CanvasScaler reference resolution must be positive");
  referenceResolution = value;
  Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
  matchWidthOrHeight = std::clamp(value, 0.0f, 1.0f);
  Refresh();
}

void CanvasScaler::SetConstantScaleFactor(float value) {
  if (!(value > 0)) throw std::invalid_argument("CanvasScaler scale factor must be positive");
  constantScaleFactor = value;
  Refresh();
}

float CanvasScaler::ScaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor;
  float logWidth = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
  float logHeight = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

void CanvasScaler::Refresh() {
  if (auto* canvas = GetGameObject().GetComponent<Canvas>()) canvas->RefreshLayout();
}

}  // namespace engine
