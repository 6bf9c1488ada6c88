#pragma once
// A start-up that cannot load what the game is made of (a missing content folder, an empty or cut
// table) says so instead of leaving a black window: one line on stderr, the same words on screen
// until the window is closed, and a run that ends with a non-zero exit code. The save is left
// exactly as it was, as the career in it was never seen by this run.
#include <string>

namespace app {

class StartUpFailure {
 public:
  /** The exit code of a run whose start-up failed. */
  static constexpr int ExitCode = 3;
  /** The first words of the message, on screen and on stderr. */
  static constexpr const char* Heading = "Torque Yard cannot start";

  /** Reports the failure once (later calls are ignored): stderr, the log, the screen; stops the
   *  save; a headless run ends at once, a window when the player closes it. */
  static void Report(const std::string& reason);
  static bool Failed() { return failed; }
  /** The reason reported, or empty. */
  static const std::string& Reason() { return reason_; }
  /** Forgets the failure (a new run in the same process). */
  static void Reset();

 private:
  static inline bool failed = false;
  static inline std::string reason_;
};

}  // namespace app
