#pragma once
// The one wall clock of the game. Every player-data timer (offline earnings, free diamonds, the
// multiplied earning) reads it, so tests can move time by replacing it.
#include <chrono>
#include <functional>

namespace game {

class WallClock {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  /** The current wall time: the system clock unless a test replaced it. */
  static std::chrono::system_clock::time_point Now();
  /** Replaces the wall clock (tests); an empty function restores the system clock. */
  static void Set(Clock clock);
  /** Whole seconds since 1970-01-01 00:00 UTC, the time unit of the save file. */
  static double UnixSeconds(std::chrono::system_clock::time_point time);
  /** UnixSeconds of Now(). */
  static double NowUnixSeconds();
};

}  // namespace game
