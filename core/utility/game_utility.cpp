/*
 * Wraps the shared task scheduler, tween awaiting and the wall clock in static calls, and looks up
 * ordinal suffixes for ranks. It keeps no state of its own; routines belong to the scheduler and
 * are stopped through the handle StartRoutine returns.
 */
#include "core/utility/game_utility.h"

#include "core/utility/wall_clock.h"
#include "framework/framework.h"
#include "framework/task/task_waits.h"
#include "framework/task/tween_awaiter.h"

namespace game {

framework::TaskHandle GameUtility::StartRoutine(framework::Task<void> routine) {
  return framework::TaskScheduler::Get().Spawn(std::move(routine));
}

void GameUtility::StopRoutine(framework::TaskHandle routine) {
  if (routine.Valid()) framework::TaskScheduler::Get().Cancel(routine);
}

framework::Task<void> GameUtility::AwaitTween(tween::TweenPtr tween) {
  // A null tween completes at once, so callers need no check.
  if (tween) co_await tween;
}

std::string GameUtility::GetOrdinalSuffix(int n) {
  switch (n) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

std::int64_t GameUtility::UnixSeconds() {
  // The one wall clock of the game, which tests can replace.
  return static_cast<std::int64_t>(WallClock::NowUnixSeconds());
}

}  // namespace game
