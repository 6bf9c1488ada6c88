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
  span = target - from;
  Reserve();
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
  BigNumberUtility::MultiplyByFloat(span, eased, step);
  step += from;
  if (step != shown) Show(step);
}

void RollingNumber::Reserve() {
  // Room, grown here once, for the largest number of the roll: the span times a thousand (the
  // product before its division), the numbers shown, and their digits. GMP asks for a limb more
  // than a product or a sum can fill.
  const std::size_t bits = std::max({mpz_sizeinbase(span.get_mpz_t(), 2) + 10, mpz_sizeinbase(from.get_mpz_t(), 2),
                                     mpz_sizeinbase(target.get_mpz_t(), 2)}) +
                           2 * GMP_NUMB_BITS;
  for (BigInteger* number : {&step, &shown})
    if (static_cast<std::size_t>(number->get_mpz_t()->_mp_alloc) * GMP_NUMB_BITS < bits)
      mpz_realloc2(number->get_mpz_t(), bits);
  // The digit count GMP gives may be one more than the true count: room for that, the sign and
  // the end.
  digits.reserve(std::max(mpz_sizeinbase(from.get_mpz_t(), 10), mpz_sizeinbase(target.get_mpz_t(), 10)) + 4);
}

void RollingNumber::Show(const BigInteger& value) {
  shown = value;
  if (!label) return;
  BigNumberUtility::FormatBigInteger(value, digits, display);
  if (label->GetText() != display) label->SetText(display);
}

}  // namespace game
