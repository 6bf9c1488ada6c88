/*
 * Supplies the current time from a replaceable clock function, falling back to the system clock
 * while none is set.
 */
#include "core/utility/wall_clock.h"

namespace game {
namespace {
WallClock::Clock& ClockSource() {
  static WallClock::Clock clock;
  return clock;
}
}  // namespace

std::chrono::system_clock::time_point WallClock::Now() {
  const Clock& clock = ClockSource();
  return clock ? clock() : std::chrono::system_clock::now();
}

void WallClock::Set(Clock clock) { ClockSource() = std::move(clock); }

double WallClock::UnixSeconds(std::chrono::system_clock::time_point time) {
  // Rounds down before 1970 too: half a second before the epoch gives -1, not 0.
  auto seconds = std::chrono::floor<std::chrono::seconds>(time.time_since_epoch());
  return static_cast<double>(seconds.count());
}

double WallClock::NowUnixSeconds() { return UnixSeconds(Now()); }

}  // namespace game
