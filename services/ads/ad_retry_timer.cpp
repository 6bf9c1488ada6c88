/*
 * Counts down a back-off delay that grows with the failure count, then calls onDue once per Arm.
 */
#include "services/ads/ad_retry_timer.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace game {

float AdRetryTimer::DelayFor(int failureCount) {
  // Compare exponents rather than computing the power, so no count can overflow it.
  const int maxExponent = static_cast<int>(std::log2(MaxDelaySeconds));
  // The exponent limit is 7 for 128 s: 0 failures give 2 s, 5 give 64 s, and 6 or more give 128 s.
  if (failureCount >= maxExponent) return MaxDelaySeconds;
  const int exponent = failureCount < 0 ? 1 : failureCount + 1;
  return std::ldexp(1.0f, exponent);
}

void AdRetryTimer::Arm() {
  remaining = DelayFor(failureCount);
  armed = true;
}

void AdRetryTimer::Tick(float seconds) {
  // The tick that uses up the time still returns here, so onDue runs on the following one.
  if (remaining > 0) {
    remaining -= seconds;
    return;
  }
  if (!armed) return;
  remaining = 0;
  // Disarmed before the call, so onDue may arm the timer again.
  armed = false;
  if (onDue) engine::Guarded("AdRetryTimer", [this] { onDue(failureCount); });
}

void AdRetryTimer::Reset() {
  remaining = 0;
  failureCount = 0;
}

void AdRetryTimer::CountFailure() {
  if (failureCount < std::numeric_limits<int>::max()) ++failureCount;
}

}  // namespace game
