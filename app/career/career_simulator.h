#pragma once
// Plays one seeded career the way a player plays: sessions of the real game, headless, with the
// scripted player, separated by absences passed on a simulated wall clock (the game's wall clock
// is replaced for the run), so offline earnings, free diamonds and the wheel's daily spin see the
// hours go by. Nothing sleeps; a session's wall time runs with its game time. The same seed,
// pattern and share give the same checkpoints, whatever the machine.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/career/career_checkpoint.h"
#include "app/career/session_pattern.h"

namespace app {

struct CareerOptions {
  std::uint32_t seed = 1;
  SessionPattern pattern = SessionPattern::Parse("10m");
  std::optional<int> adShare;  // nothing: the bot's own habit (every ready video, every other race)
  std::string dataDir;         // a folder of the career's own (the save between sessions)
  std::string contentDir;
  int checkpointSeconds = 60;  // of play between two checkpoints
};

class CareerSimulator {
 public:
  /** Midnight UTC of the first simulated day (a Monday). */
  static constexpr double FirstDayUnixSeconds = 1799020800.0;  // 2027-01-04 00:00 UTC

  explicit CareerSimulator(CareerOptions options) : options(std::move(options)) {}

  /** Called with the play seconds done and the total after every game minute. */
  void SetProgress(std::function<void(double done, double total)> progress) { onProgress = std::move(progress); }
  /** Plays every session; throws what the game throws. */
  void Run();

  const std::vector<CareerCheckpoint>& Checkpoints() const { return checkpoints; }
  const std::vector<CarUnlock>& Unlocks() const { return unlocks; }
  /** The scripted player's summary line at the end of the last session. */
  const std::string& LastSummary() const { return lastSummary; }

 private:
  /** The game as it stands, with the totals of the sessions before this one. */
  CareerCheckpoint Look(int session, double calendarSeconds) const;

  CareerOptions options;
  std::function<void(double, double)> onProgress;
  std::vector<CareerCheckpoint> checkpoints;
  std::vector<CarUnlock> unlocks;
  std::string lastSummary;
  long framesBefore = 0;  // of the sessions before this one
  // What the sessions before this one counted; each session's game counts from zero.
  CareerCheckpoint before;
};

}  // namespace app
