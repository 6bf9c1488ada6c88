#include "app/frame_pacer.h"

#include <algorithm>

namespace app {

double FramePacer::Interval(int targetFrameRate, double displayRefreshRate) {
  const double refresh = displayRefreshRate > 0 ? displayRefreshRate : DefaultRefreshRate;
  const double rate = targetFrameRate > 0 ? std::min(static_cast<double>(targetFrameRate), refresh) : refresh;
  return 1.0 / rate;
}

void FramePacer::WaitForNextFrame(double interval) {
  const double now = clock.Now();
  if (!started) {
    started = true;
    lastStart = now;
    return;
  }
  const double due = lastStart + interval;
  // A frame this close to its time is on time: the swap's own wait for the display jitters by a
  // little, and sleeping that little would only risk missing the next refresh.
  const double tolerance = std::min(0.0005, interval * 0.05);
  if (now >= due - tolerance) {
    lastStart = now;
    return;
  }
  sleep(due - now);
  slept += due - now;
  // The next frame counts from when this one was due, so the sleep's own overshoot does not add
  // up over frames; if the sleep overran by more than a frame, count from now.
  lastStart = std::max(due, clock.Now() - interval);
}

}  // namespace app
