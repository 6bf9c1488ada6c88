/*
 * Works out which pixel rectangle a canvas covers and how many screen pixels make one canvas unit.
 * In screen-size mode the scale is measured on FittedArea, and LayoutArea starts from the same
 * rectangle but may widen it for a larger interface. No result is kept here: Screen is read again
 * on each query, and a setter that stores a value ends in Refresh, which has the Canvas on the
 * same object lay out again.
 */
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
  // The negated test also turns away NaN, which fails every comparison. ScaleFactor divides by
  // both components, so neither may be zero.
  if (!(value.x > 0 && value.y > 0)) throw std::invalid_argument("CanvasScaler reference resolution must be positive");
  referenceResolution = value;
  Refresh();
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
  matchWidthOrHeight = std::clamp(value, 0.0f, 1.0f);
  Refresh();
}

void CanvasScaler::SetMatchMode(ScreenMatchMode value) {
  matchMode = value;
  Refresh();
}

void CanvasScaler::SetFitSafeArea(bool value) {
  fitSafeArea = value;
  Refresh();
}

void CanvasScaler::SetAspectRange(float minValue, float maxValue) {
  // The order is checked only when both limits are set, since 0 means no limit: (1.5, 0) is
  // accepted, (1.5, 1) throws.
  if (!(minValue >= 0 && maxValue >= 0) || (minValue > 0 && maxValue > 0 && minValue > maxValue))
    throw std::invalid_argument("CanvasScaler aspect range must be 0 or positive, the narrowest first");
  minAspect = minValue;
  maxAspect = maxValue;
  Refresh();
}

void CanvasScaler::SetConstantScaleFactor(float value) {
  if (!(value > 0)) throw std::invalid_argument("CanvasScaler scale factor must be positive");
  constantScaleFactor = value;
  Refresh();
}

void CanvasScaler::SetInterfaceScale(float value) {
  if (!(value > 0) || !std::isfinite(value)) throw std::invalid_argument("CanvasScaler interface scale must be positive");
  if (value == interfaceScale) return;
  interfaceScale = value;
  Refresh();
}

Rect CanvasScaler::FittedArea() const {
  Rect area = fitSafeArea ? Screen::SafeArea()
                          : Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // An empty area would send the logarithms in ScaleFactor to minus infinity, so each side counts
  // as at least one pixel.
  area.width = std::max(area.width, 1.0f);
  area.height = std::max(area.height, 1.0f);
  // Too wide: narrower and centred across; too tall: lower and centred up and down.
  if (maxAspect > 0 && area.width > area.height * maxAspect) {
    // For example, 2000 x 1000 with a widest shape of 1.5 becomes 1500 wide, and x moves in by
    // 250.
    float width = area.height * maxAspect;
    area.x += (area.width - width) * 0.5f;
    area.width = width;
  } else if (minAspect > 0 && area.width < area.height * minAspect) {
    // For example, 500 x 2000 with a narrowest shape of 0.5 becomes 1000 tall, and y moves up by
    // 500.
    float height = area.width / minAspect;
    area.y += (area.height - height) * 0.5f;
    area.height = height;
  }
  return area;
}

Rect CanvasScaler::LayoutArea() const {
  Rect area = FittedArea();
  // Without a widest shape the fitted area already spans the full width, so there is no room
  // beside it to take.
  if (interfaceScale <= 1 || maxAspect <= 0) return area;
  // A larger interface takes the room a wide window has beside the widest shape, up to its own
  // factor, so the forms keep their width in units where the window allows it.
  Rect screen = fitSafeArea ? Screen::SafeArea()
                            : Rect{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // With a fitted width of 1000, a screen of 1200 and a scale of 1.3, the result is 1200 and x
  // moves left by 100. The inner max keeps the width from dropping below the fitted one.
  const float width = std::min(std::max(screen.width, area.width), area.width * interfaceScale);
  area.x += (area.width - width) * 0.5f;
  area.width = width;
  return area;
}

float CanvasScaler::ScaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScaleFactor * interfaceScale;
  Rect area = FittedArea();
  float logWidth = std::log2(area.width / referenceResolution.x);
  float logHeight = std::log2(area.height / referenceResolution.y);
  switch (matchMode) {
    case ScreenMatchMode::Expand: return std::exp2(std::min(logWidth, logHeight)) * interfaceScale;
    case ScreenMatchMode::Shrink: return std::exp2(std::max(logWidth, logHeight)) * interfaceScale;
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // With ratios of 2 across and 0.5 up and an even blend, the logs 1 and -1 meet at 0, giving a
  // factor of 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight) * interfaceScale;
}

void CanvasScaler::Refresh() {
  if (auto* canvas = GetGameObject().GetComponent<Canvas>()) canvas->RefreshLayout();
}

}  // namespace engine
