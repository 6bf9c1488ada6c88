/*
 * Converts amounts between text, GMP integers and floats, and scales them by float factors.
 * Factors and ratios pass through whole thousandths, so the big operand stays an integer and about
 * three decimals survive. The overloads with output parameters do the work and let callers reuse
 * storage; those returning a value forward to them. Input that cannot be handled throws.
 */
#include "data/big_number/big_number_utility.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "core/game_exception.h"
#include "data/table/unit_table.h"

namespace game {
namespace {
const BigInteger Thousand = 1000;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Two decimals at most, rounded, trailing zeros dropped: 2.5 → "2.5", 1.001 → "1".
std::string FormatTwoDecimals(float value) {
  std::string text = fmt::format("{:.2f}", value);
  if (auto dot = text.find('.'); dot != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.001 prints as "-0.00" and is stripped to "-0".
  if (text == "-0") text = "0";
  return text;
}
}  // namespace

BigInteger BigNumberUtility::ParseBigInteger(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  std::string_view body = text.substr(begin, end - begin);
  bool negative = false;
  if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
    // One sign at most is taken off; in "+-5" the minus remains and fails the digit check.
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // GMP alone would accept white space between digits; the amounts in files must not.
  bool valid = !body.empty();
  for (char c : body) valid = valid && c >= '0' && c <= '9';
  if (!valid) throw std::invalid_argument(fmt::format("无法parse string 到 big integer: {0}", text));
  BigInteger value(std::string(body), 10);
  // The explicit BigInteger turns GMP's lazy negation into a value, giving both branches one type.
  return negative ? BigInteger(-value) : value;
}

std::string BigNumberUtility::FormatBigInteger(const BigInteger& value) {
  std::string digits, result;
  FormatBigInteger(value, digits, result);
  return result;
}

void BigNumberUtility::FormatBigInteger(const BigInteger& value, std::string& digits, std::string& out) {
  // The decimal digits (and a minus sign) written into the scratch string's own storage.
  digits.resize(mpz_sizeinbase(value.get_mpz_t(), 10) + 2);
  mpz_get_str(digits.data(), 10, value.get_mpz_t());
  // mpz_sizeinbase may overestimate by one, and two more characters were reserved for sign and
  // terminator, so the string is cut at the terminator.
  digits.resize(std::char_traits<char>::length(digits.data()));
  const std::string& s = digits;
  int length = static_cast<int>(s.size());
  int groups = static_cast<int>(std::ceil(static_cast<float>(length) / 3.0f));
  const UnitRow* unit = UnitTable::Find(groups - 1);
  if (!unit) throw std::out_of_range(fmt::format("{0} 中 没有key: {1}", "UnitTable", groups - 1));
  // One to three digits stand before the point: 1234567 has 7 digits and 3 groups, so the head is
  // 1 digit and the unit is row 2, giving 1.23 plus its text.
  int headLength = length - 3 * groups + 3;
  out.assign(s, 0, static_cast<std::size_t>(headLength));
  if (headLength < length) {
    char first = s[static_cast<std::size_t>(headLength)];
    char second = s[static_cast<std::size_t>(headLength) + 1];
    // Whole groups of three follow the head, so both digits exist. They are cut, not rounded: 1999
    // gives 1.99, 1050 gives 1.05, 1200 gives 1.2 and 1000 gives 1.
    if (second != '0') {
      out += '.';
      out += first;
      out += second;
    } else if (first != '0') {
      out += '.';
      out += first;
    }
  }
  out += unit->unitText;
}

std::string BigNumberUtility::FormatInt(int value) {
  const auto& rows = UnitTable::Rows();
  for (std::size_t p = 0; p < rows.size(); ++p) {
    float groupTop = std::pow(1000.0f, static_cast<float>(p + 1));
    // The bound is inclusive, so 1000 stays in the first row as 1000 while 1500 becomes 1.5 with
    // the second. Unlike FormatBigInteger this rounds: 1999 shows as 2.
    if (groupTop >= static_cast<float>(value)) {
      float scaled = static_cast<float>(value) / std::pow(1000.0f, static_cast<float>(p));
      return FormatTwoDecimals(scaled) + rows[p].unitText;
    }
  }
  throw GameException("你可能来到了宇宙的尽头");
}

float BigNumberUtility::Ratio(const BigInteger& a, const BigInteger& b) {
  if (b == 0) throw std::invalid_argument("Ratio: division by zero");
  // Scaling before the integer division keeps three decimals, cut toward zero: 2 to 3 gives 2000 /
  // 3 = 666, so 0.666.
  BigInteger q = a * Thousand;
  mpz_tdiv_q(q.get_mpz_t(), q.get_mpz_t(), b.get_mpz_t());
  return static_cast<float>(q.get_d()) / 1000.0f;
}

BigInteger BigNumberUtility::MultiplyByFloat(const BigInteger& a, float factor) {
  BigInteger result;
  MultiplyByFloat(a, factor, result);
  return result;
}

void BigNumberUtility::MultiplyByFloat(const BigInteger& a, float factor, BigInteger& result) {
  float scaled = factor * 1000.0f;
  // Tests the scaled value, so a finite factor that overflows when multiplied by 1000 is rejected
  // too.
  if (!std::isfinite(scaled))
    throw std::invalid_argument(fmt::format("MultiplyByFloat: the factor {0} is not a finite number", factor));
  // |factor × 1000| below 2^31 always fits a long; larger factors take a big-number step.
  const double k = std::trunc(static_cast<double>(scaled));
  if (std::fabs(k) < 2147483648.0) {
    mpz_mul_si(result.get_mpz_t(), a.get_mpz_t(), static_cast<long>(k));
  } else {
    const BigInteger big(k);
    mpz_mul(result.get_mpz_t(), a.get_mpz_t(), big.get_mpz_t());
  }
  // Truncating division; only a positive product's remainder can reach a half and round up.
  const bool positive = mpz_sgn(result.get_mpz_t()) > 0;
  // GMP returns the remainder's absolute value, and the quotient may be 0, so the sign was read
  // beforehand. 5 × 0.5 gives 2500, then 2 remainder 500, rounded to 3; -5 × 0.5 stays at -2.
  const unsigned long remainder = mpz_tdiv_q_ui(result.get_mpz_t(), result.get_mpz_t(), 1000);
  if (positive && remainder >= 500) mpz_add_ui(result.get_mpz_t(), result.get_mpz_t(), 1);
}

BigInteger BigNumberUtility::DivideByFloat(const BigInteger& a, float divisor) {
  if (divisor == 0.0f) throw std::invalid_argument("DivideByFloat: division by zero");
  // The inverse is cut to thousandths as well: 100 / 4 multiplies by 250 / 1000 and gives 25, but
  // 3000 / 3 uses 333 / 1000 and gives 999.
  return MultiplyByFloat(a, 1.0f / divisor);
}

float BigNumberUtility::InverseLerp(const BigInteger& from, const BigInteger& to, const BigInteger& value) {
  BigInteger span = to - from;
  if (span == 0) throw std::invalid_argument("InverseLerp: from and to are equal");
  // Exact rational first, so two huge amounts do not overflow a double on the way.
  mpq_class fraction(BigInteger(value - from), span);
  // GMP expects a reduced fraction with a positive denominator, which also covers from above to.
  // The result is not clamped: between 100 and 200, 150 gives 0.5 and 250 gives 1.5.
  fraction.canonicalize();
  return static_cast<float>(fraction.get_d());
}

}  // namespace game
