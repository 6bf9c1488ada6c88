#pragma once
// The screen the game draws on, in pixels, with the safe area a notch or rounded corners leave
// and any band kept free along the bottom for something drawn over the game (a banner).
#include "engine/math/types.h"

namespace engine {

class Screen {
 public:
  static int Width() { return width; }
  static int Height() { return height; }
  /** The part of the screen the game's UI may use, in pixels from the lower-left corner: the
   *  device's safe area less the reserved bottom band. */
  static Rect SafeArea();
  /** The device's own safe area (notches, rounded corners), without the reserved band. */
  static Rect DeviceSafeArea() { return deviceSafeArea; }
  static float Dpi() { return dpi; }
  /** Set by the platform when the window opens or changes size; resets the device safe area to
   *  the full screen and keeps the reserved band. */
  static void SetSize(int w, int h);
  static void SetSafeArea(Rect area) { deviceSafeArea = area; }
  /** Keeps a band this many pixels high free along the bottom (0 gives it back). */
  static void SetReservedBottom(float pixels) { reservedBottom = pixels > 0 ? pixels : 0; }
  static float ReservedBottom() { return reservedBottom; }
  static void SetDpi(float value) { dpi = value; }

 private:
  static inline int width = 540;
  static inline int height = 960;
  static inline Rect deviceSafeArea{0, 0, 540, 960};
  static inline float reservedBottom = 0;
  static inline float dpi = 96;
};

}  // namespace engine
