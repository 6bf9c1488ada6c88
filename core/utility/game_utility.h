#pragma once
// Small lookups many parts of the game share.
#include <cstdint>
#include <string>

#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "tween/tween.h"

namespace game {

class GameUtility {
 public:
  /** Runs a routine that resumes each frame until it ends or is stopped. */
  static framework::TaskHandle StartRoutine(framework::Task<void> routine);
  /** Stops a routine; an unknown or finished one does nothing. */
  static void StopRoutine(framework::TaskHandle routine);
  /** Completes when the tween completes or is killed (a finished tween is killed). */
  static framework::Task<void> AwaitTween(tween::TweenPtr tween);

  /** "st", "nd", "rd" for 1, 2, 3 and "th" for every other number (11, 21 and 22 too). */
  static std::string GetOrdinalSuffix(int n);
  /** Seconds since 1970-01-01 UTC. */
  static std::int64_t UnixSeconds();
};

}  // namespace game
