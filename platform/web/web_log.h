#pragma once
// The game's log lines in the browser's console, each at its own level (errors as errors).

namespace platform {

class WebLog {
 public:
  /** Sends engine::Log to the console from now on. */
  static void Install();
};

}  // namespace platform
