/*
 * Pins down the texts and arithmetic that BigNumberUtility gives for amounts of any length, and
 * the second counts of WallClock. Formatting depends on a unit table that the fixture sets before
 * each of its tests; parsing, scaling and time are tested without it. Inputs are mostly listed in
 * tables with their expected results, and values outside the valid range must throw.
 */
#include "data/big_number/big_number_utility.h"

#include <gtest/gtest.h>

#include "core/game_exception.h"
#include "core/utility/wall_clock.h"
#include "data_test_tables.h"

namespace game {
namespace {

class BigNumberUtilityTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::SetUnits({"", "K", "M"}); }
};

TEST_F(BigNumberUtilityTest, FormatsWithUnitsAndCutDecimals) {
  // Three characters make a group and each further group moves one unit on. Decimals are cut, not
  // rounded, so 1999 gives 1.99K and 12345 gives 12.34K; trailing zeros go, as in 1.5K.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},           {"999", "999"},         {"1000", "1K"},         {"1050", "1.05K"},
      {"1500", "1.5K"},     {"1999", "1.99K"},      {"12345", "12.34K"},    {"123456", "123.45K"},
      {"1000000", "1M"},    {"1230000", "1.23M"},   {"100", "100"},         {"100000", "100K"},
      {"100100", "100.1K"}, {"-1500", "-1.5K"},     {"999999999", "999.99M"}, {"-5", "-5"},
  };
  for (const auto& [value, text] : cases)
    EXPECT_EQ(BigNumberUtility::FormatBigInteger(BigInteger(value)), text) << value;
}

TEST_F(BigNumberUtilityTest, FormatBeyondTheUnitTableNamesTheMissingKey) {
  try {
    // Ten digits land in the group with key 3, while the three units set by the fixture have keys
    // 0 to 2.
    BigNumberUtility::FormatBigInteger(BigInteger("1000000000"));
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "UnitTable 中 没有key: 3");
  }
  // The sign counts as a character, so it can push a number into the next group.
  EXPECT_THROW(BigNumberUtility::FormatBigInteger(BigInteger("-100000000")), std::out_of_range);
}

TEST_F(BigNumberUtilityTest, FormatsIntsRoundedToTwoDecimals) {
  // Unlike the big integer version this rounds, so 1235678 is 1.24M. K starts only above 1000:
  // 1000 stays as it is, while 1001 becomes 1.001 and prints as 1K.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {1000, "1000"}, {1001, "1K"}, {2500000, "2.5M"}, {1234, "1.23K"}, {1235678, "1.24M"}, {-20, "-20"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(BigNumberUtility::FormatInt(value), text) << value;
  try {
    BigNumberUtility::FormatInt(2000000000);
    FAIL() << "no error";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "你可能来到了宇宙的尽头");
  }
}

TEST(BigNumberParseTest, AcceptsDecimalTextWithSignAndSurroundingSpace) {
  const std::pair<const char*, const char*> cases[] = {
      {"42", "42"}, {"  42\t\n", "42"}, {"+7", "7"}, {"-0012", "-12"}, {"-0", "0"},
      {"123456789012345678901234567890123456789", "123456789012345678901234567890123456789"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(BigNumberUtility::ParseBigInteger(text), BigInteger(value)) << text;
}

TEST(BigNumberParseTest, RejectsEverythingElseWithTheText) {
  // The last text is a digit outside ASCII; a check by Unicode digit class would let it through.
  for (const char* text : {"", "   ", "-", "+", "1 2", "12a", "0x10", "--1", "1.5", "1e3", "٣"}) {
    try {
      BigNumberUtility::ParseBigInteger(text);
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("无法parse string 到 big integer: ") + text);
    }
  }
}

TEST(BigNumberScaleTest, MultiplyAndDivideCutTheFactorAndRoundHalfUp) {
  struct Case {
    const char* a;
    float factor;
    const char* product;
  };
  // Half goes up towards positive infinity, not away from zero: 7 × 0.5 = 3.5 gives 4, but -7 ×
  // 0.5 = -3.5 gives -3. The longest amount has to be halved to the last digit, which a detour
  // through double would not ensure.
  const Case multiply[] = {
      {"10", 0.15f, "2"}, {"7", 0.5f, "4"},  {"-7", 0.5f, "-3"}, {"3", 1.0f / 3.0f, "1"},
      {"0", 12.5f, "0"},  {"1000", 3.0f, "3000"},
      {"100000000000000000000000000000", 0.5f, "50000000000000000000000000000"},
  };
  for (const auto& c : multiply)
    EXPECT_EQ(BigNumberUtility::MultiplyByFloat(BigInteger(c.a), c.factor), BigInteger(c.product))
        << c.a << " × " << c.factor;
  const Case divide[] = {{"90", 3.0f, "30"}, {"1000", 3.0f, "333"}, {"10", 0.5f, "20"}, {"7", 2.0f, "4"}};
  for (const auto& c : divide)
    EXPECT_EQ(BigNumberUtility::DivideByFloat(BigInteger(c.a), c.factor), BigInteger(c.product))
        << c.a << " / " << c.factor;
  EXPECT_THROW(BigNumberUtility::DivideByFloat(10, 0.0f), std::invalid_argument);
  EXPECT_THROW(BigNumberUtility::MultiplyByFloat(10, std::numeric_limits<float>::infinity()), std::invalid_argument);
}

TEST(BigNumberScaleTest, RatioAndInverseLerp) {
  EXPECT_FLOAT_EQ(BigNumberUtility::Ratio(1, 3), 0.333f);
  EXPECT_FLOAT_EQ(BigNumberUtility::Ratio(-1, 3), -0.333f);
  EXPECT_FLOAT_EQ(BigNumberUtility::Ratio(BigInteger("5000000000000000000000"), BigInteger("2000000000000000000000")),
                  2.5f);
  EXPECT_THROW(BigNumberUtility::Ratio(1, 0), std::invalid_argument);
  EXPECT_FLOAT_EQ(BigNumberUtility::InverseLerp(10, 20, 15), 0.5f);
  // The result is not clamped: (30 - 10) / (20 - 10) = 2, so a caller that needs 0 to 1 must limit
  // it.
  EXPECT_FLOAT_EQ(BigNumberUtility::InverseLerp(10, 20, 30), 2.0f);
  // Far beyond a double's range on their own, the amounts still give their fraction.
  BigInteger huge = BigInteger(1) << 2000;
  EXPECT_FLOAT_EQ(BigNumberUtility::InverseLerp(0, huge * 4, huge), 0.25f);
  EXPECT_THROW(BigNumberUtility::InverseLerp(3, 3, 3), std::invalid_argument);
}

TEST(BigNumberTimeTest, UnixSecondsRoundDown) {
  using namespace std::chrono;
  const system_clock::time_point epoch{};
  EXPECT_EQ(WallClock::UnixSeconds(epoch + milliseconds(1999)), 1.0);
  // Half a second before the epoch belongs to second -1; cutting towards zero would give 0.
  EXPECT_EQ(WallClock::UnixSeconds(epoch - milliseconds(500)), -1.0);
  EXPECT_EQ(WallClock::UnixSeconds(epoch + seconds(1700000000)), 1700000000.0);
  WallClock::Set([epoch] { return epoch + seconds(42); });
  EXPECT_EQ(WallClock::NowUnixSeconds(), 42.0);
  // An empty function brings the real clock back; the replacement is static state and would
  // otherwise outlive this test.
  WallClock::Set({});
  EXPECT_GT(WallClock::NowUnixSeconds(), 1600000000.0);
}

}  // namespace
}  // namespace game
