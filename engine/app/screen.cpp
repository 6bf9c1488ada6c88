#include "engine/app/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int w, int h) {
  width = w < 1 ? 1 : w;
  height = h < 1 ? 1 : h;
  deviceSafeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

Rect Screen::SafeArea() {
  Rect area = deviceSafeArea;
  // A band taller than the screen still leaves one pixel row, so layouts never divide by zero.
  float bottom = std::min(std::max(area.y, reservedBottom), area.YMax() - 1);
  if (bottom > area.y) {
    area.height = area.YMax() - bottom;
    area.y = bottom;
  }
  return area;
}

}  // namespace engine
