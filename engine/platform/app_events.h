#pragma once
// Window and system happenings an input source reports alongside pointer samples.
#include <optional>

#include "engine/math/types.h"

namespace engine {

struct AppEvents {
  /** The user closed the window or the system asked the app to end. */
  bool quit = false;
  /** Set when focus was gained (true) or lost (false) since the last poll. */
  std::optional<bool> focus;
  /** Set when the app went to the background (true) or came back (false). */
  std::optional<bool> pause;
  /** Set with the new drawable size in pixels when the window changed size. */
  std::optional<int> resizedWidth;
  std::optional<int> resizedHeight;
  /** The phone's back button (Escape on the desktop). */
  bool back = false;
  /** Set when the held steering keys changed: -1 left, 0 none or both, 1 right. */
  std::optional<float> keySteer;
  /** Set when a game controller's stick moved (up positive, -1..1 per axis). */
  std::optional<Vector2> controllerStick;

  void Clear() { *this = AppEvents{}; }
};

}  // namespace engine
