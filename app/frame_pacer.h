#pragma once
// Keeps a window's frames from coming faster than the display shows them: before each frame it
// sleeps until the frame is due, instead of letting the loop spin. With vsync the swap already
// waits for the display and frames arrive on time, so the pacer stays out of the way; without it
// (or when the game asks for fewer frames than the display shows) the pacer's sleep is the pace.
#include <functional>

#include "engine/platform/clock.h"

namespace app {

class FramePacer {
 public:
  /** Sleeps for the given real seconds (tests pass one that moves a fake clock). */
  using Sleeper = std::function<void(double seconds)>;

  /** The refresh assumed when the display does not tell its own. */
  static constexpr double DefaultRefreshRate = 60.0;

  FramePacer(engine::IClock& clock, Sleeper sleep) : clock(clock), sleep(std::move(sleep)) {}

  /** Seconds between frames: the display's refresh, or the target frame rate when the game set a
   *  slower one; 60 Hz when neither is known. targetFrameRate <= 0 means none was set. */
  static double Interval(int targetFrameRate, double displayRefreshRate);

  /** Returns when the next frame is due, sleeping until then if it is early. A frame that comes
   *  late starts at once and the pace starts over from it, so a slow frame is never followed by
   *  a burst of quick ones. */
  void WaitForNextFrame(double interval);

  /** Seconds slept in all (the log line at the end of a run, tests). */
  double SleptSeconds() const { return slept; }

 private:
  engine::IClock& clock;
  Sleeper sleep;
  double lastStart = 0;
  bool started = false;
  double slept = 0;
};

}  // namespace app
