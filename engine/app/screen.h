#pragma once
// The screen the game draws on, in pixels, with the safe area a notch or rounded corners leave.
#include "engine/math/types.h"

namespace engine {

class Screen {
 public:
  static int Width() { return width; }
  static int Height() { return height; }
  /** The part of the screen not covered by notches, in pixels from the lower-left corner. */
  static Rect SafeArea() { return safeArea; }
  static float Dpi() { return dpi; }
  /** Set by the platform when the window opens or changes size; resets the safe area to full. */
  static void SetSize(int w, int h);
  static void SetSafeArea(Rect area) { safeArea = area; }
  static void SetDpi(float value) { dpi = value; }

 private:
  static inline int width = 540;
  static inline int height = 960;
  static inline Rect safeArea{0, 0, 540, 960};
  static inline float dpi = 96;
};

}  // namespace engine
