#include "garage/forms/rolling_number.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace game {

void RollingNumber::JumpTo(const BigInteger& value) {
  rolling = false;
  from = target = value;
  Show(value);
}

void RollingNumber::RollTo(const BigInteger& value, float seconds) {
  if (seconds <= 0 || value == shown) {
    JumpTo(value);
    return;
  }
  from = shown;
  target = value;
  elapsed = 0;
  duration = seconds;
  rolling = true;
}

void RollingNumber::Update(float seconds) {
  if (!rolling) return;
  elapsed += std::max(seconds, 0.0f);
  const float t = std::min(elapsed / duration, 1.0f);
  if (t >= 1) {
    JumpTo(target);
    return;
  }
  // Out-cubic: quick at first, settling on the total.
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
  BigInteger value = from + BigNumberUtility::MultiplyByFloat(target - from, eased);
  if (value != shown) Show(value);
}

void RollingNumber::Show(const BigInteger& value) {
  shown = value;
  if (label) label->SetText(BigNumberUtility::FormatBigInteger(value));
}

}  // namespace game
