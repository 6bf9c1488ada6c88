#pragma once
// Small lookups many parts of the game share.
#include <cstdint>
#include <string>

#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "tween/tween.h"

namespace engine {
class RectTransform;
}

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
  /** The screen is wider than 9:16. */
  static bool IsWideScreen();
  /** A notch or rounded corners leave a safe area smaller than the screen. */
  static bool HasSafeAreaInset();
  /** The current procedure is the garage. */
  static bool IsInGarage();
  static bool IsEvaluationFormOpenOrOpening();
  /** Keeps a rect's anchored x and y and puts it back on its canvas plane. */
  static void ZeroAnchoredDepth(engine::RectTransform& rect);
  /** Seconds since 1970-01-01 UTC. */
  static std::int64_t UnixSeconds();
};

}  // namespace game
