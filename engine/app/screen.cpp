#include "engine/app/screen.h"

namespace engine {

void Screen::SetSize(int w, int h) {
  width = w < 1 ? 1 : w;
  height = h < 1 ? 1 : h;
  safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine
