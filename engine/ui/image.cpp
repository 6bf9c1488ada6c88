/*
 * Setters that keep the fill origin within the current method's edges and the fill amount within
 * 0..1.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

void Image::SetFillMethod(FillMethod value) {
  // Setting the same method again keeps the origin, so set the method before the origin.
  if (value != fillMethod) fillOrigin = 0;
  fillMethod = value;
}

void Image::SetFillOrigin(int value) {
  int count = fillMethod == FillMethod::Radial360 ? 4 : 2;
  if (value < 0 || value >= count)
    throw std::out_of_range(fmt::format("fill origin {0} does not exist for this fill method", value));
  fillOrigin = value;
}

void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
