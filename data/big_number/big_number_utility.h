#pragma once
// Coin and experience amounts grow without bound, so they are arbitrary-size integers kept as
// decimal text in the tables and the save file. This is the one place that turns them into
// numbers, scales them by fractional factors with a fixed rounding rule and shows them with the
// short unit suffixes of the Unit table.
#include <gmpxx.h>

#include <string>
#include <string_view>

namespace game {

using BigInteger = mpz_class;

class BigNumberUtility {
 public:
  /** Decimal text with optional surrounding white space and sign; std::invalid_argument otherwise. */
  static BigInteger ParseBigInteger(std::string_view text);
  /** Abbreviated display: at most two cut-off decimals and the unit suffix of the digit group. */
  static std::string FormatBigInteger(const BigInteger& value);
  /** The same display into out, with digits as scratch space: nothing is allocated once both
   *  strings have grown. */
  static void FormatBigInteger(const BigInteger& value, std::string& digits, std::string& out);
  /** Display of int amounts (diamonds): the value scaled to its unit, rounded to two decimals. */
  static std::string FormatInt(int value);
  /** a / b with three decimals, truncated. */
  static float Ratio(const BigInteger& a, const BigInteger& b);
  /** a × factor with the factor cut to thousandths; positive results round half up. */
  static BigInteger MultiplyByFloat(const BigInteger& a, float factor);
  /** The same product into result (which may be a), reusing its storage: nothing is allocated
   *  once result has grown to the product's size. */
  static void MultiplyByFloat(const BigInteger& a, float factor, BigInteger& result);
  /** MultiplyByFloat(a, 1 / divisor). */
  static BigInteger DivideByFloat(const BigInteger& a, float divisor);
  /** (value − from) / (to − from), not clamped. */
  static float InverseLerp(const BigInteger& from, const BigInteger& to, const BigInteger& value);
};

}  // namespace game
