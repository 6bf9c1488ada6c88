#pragma once
// Schedules the next banner or interstitial request after a load failure. The delay doubles with
// every consecutive failure (2, 4, 8 ... seconds) but stops growing at MaxDelaySeconds, so a long
// outage neither overflows into a retry every frame nor stops retrying.
#include <functional>

namespace game {

class AdRetryTimer {
 public:
  static constexpr float MaxDelaySeconds = 128.0f;

  explicit AdRetryTimer(std::function<void(int failureCount)> onDue) : onDue(std::move(onDue)) {}

  /** Schedules onDue after the back-off delay of the current failure count. */
  void Arm();
  /** Counts time down; once it has run out, an armed timer disarms and calls onDue. */
  void Tick(float seconds);
  /** A load succeeded: the back-off starts again from 2 s (armed is left as it is). */
  void Reset();
  void CountFailure();

  /** 2^(failures + 1) seconds, at most MaxDelaySeconds. */
  static float DelayFor(int failureCount);

  float Remaining() const { return remaining; }
  int FailureCount() const { return failureCount; }
  bool Armed() const { return armed; }

 private:
  std::function<void(int)> onDue;
  float remaining = 0;
  int failureCount = 0;
  bool armed = false;
};

}  // namespace game
