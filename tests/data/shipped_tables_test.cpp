// The shipped balance tables as the build exported them: every constraint the game's rules put on
// them, and the shape of the career they describe.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "data/big_number/big_number_utility.h"
#include "data/table/ai_names_table.h"
#include "data/table/level_table.h"
#include "data/table/lucky_wheel_coin_table.h"
#include "data/table/lucky_wheel_probability_table.h"
#include "data/table/unit_table.h"
#include "data/table/vehicle_gold_price_table.h"
#include "data/table/vehicle_table.h"
#include "data_test_tables.h"

namespace game {
namespace {

// Amounts are kept as text in the tables because they outgrow the built-in integers, so they are
// parsed before being compared.
BigInteger Amount(const std::string& text) { return BigNumberUtility::ParseBigInteger(text); }

// A file that cannot be opened gives an empty object, so callers get the defaults they pass to
// value(). A file that opens but holds malformed JSON throws.
nlohmann::json Setting(const std::string& name) {
  std::ifstream in(testing::ContentDir() + "/Setting/" + name + ".asset");
  return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

class ShippedTablesTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test reads tables that failed
  // to load.
  void SetUp() override { ASSERT_NO_THROW(testing::LoadShippedTables()); }
};

// Vehicle and level ids start at 1 and match the row position plus one, while unit ids start at 0
// and equal the position. A gap, a duplicate or a reordered row breaks the match at the first row
// concerned.
TEST_F(ShippedTablesTest, IdsRunInTheOrderTheRulesLookThemUp) {
  const auto& vehicles = VehicleTable::Rows();
  for (std::size_t i = 0; i < vehicles.size(); ++i) ASSERT_EQ(vehicles[i].id, static_cast<int>(i) + 1);
  const auto& levels = LevelTable::Rows();
  for (std::size_t i = 0; i < levels.size(); ++i) ASSERT_EQ(levels[i].id, static_cast<int>(i) + 1);
  const auto& units = UnitTable::Rows();
  for (std::size_t i = 0; i < units.size(); ++i) ASSERT_EQ(units[i].id, static_cast<int>(i));
  EXPECT_EQ(units.front().unitText, "");
  EXPECT_EQ(LuckyWheelProbabilityTable::Rows().size(), 6u);
  // Twelve slots need player level 9, and the top level is one below the row count.
  EXPECT_GE(levels.size(), 10u);
}

TEST_F(ShippedTablesTest, EveryCarLevelHasWhatItsUsersRead) {
  const int top = VehicleTable::MaxCarLevel();
  ASSERT_GE(top, 30);
  const nlohmann::json ai = Setting("NormalLevelAiSetting");
  const int aiCount = ai.value("aiCount", 0);
  // The opponents are split into a weak group, drawn from the low range, and the rest, drawn from
  // the high range. With ten opponents and a probability of 0.3, three are weak and seven are not.
  // In the default rounding mode nearbyint takes halves to the even number, so 2.5 becomes 2.
  const int weak = static_cast<int>(std::nearbyint(ai.value("lowAiLevelSpawnProbability", 0.0) * aiCount));
  for (const VehicleRow& row : VehicleTable::Rows()) {
    SCOPED_TRACE("car level " + std::to_string(row.id));
    for (const auto* range : {&row.LowAiLevelRange, &row.HighAiLevelRange}) {
      // The size has to be asserted first, since the lines below and the lambda index both ends.
      ASSERT_EQ(range->size(), 2u);
      EXPECT_LE((*range)[0], (*range)[1]);
      EXPECT_GE((*range)[0], 1);
      EXPECT_LE((*range)[1], top);
    }
    // A race needs as many distinct opponent levels, the player's own left out, as opponents.
    auto available = [&](const std::vector<int>& r) { return r[1] - r[0] + 1 - (row.id >= r[0] && row.id <= r[1]); };
    // Both ends of a range count. For car level 5 the range 3 to 8 offers 8 - 3 + 1 - 1 = 5
    // levels; for car level 9 it offers all 6.
    EXPECT_GE(available(row.LowAiLevelRange), weak);
    EXPECT_GE(available(row.HighAiLevelRange), aiCount - weak);
    EXPECT_GE(row.quickBuyCarLevel, 1);
    // The quick-buy offer may be the car's own level or a lower one, never a higher one.
    EXPECT_LE(row.quickBuyCarLevel, row.id);
    EXPECT_GT(row.diamondPrice, 0);
    EXPECT_GT(row.maxOfflineSeconds, 0);
    EXPECT_GT(row.speed, 0);
    EXPECT_GT(row.acceleration, 0);
    EXPECT_FALSE(row.iconName.empty());
    EXPECT_FALSE(row.modelName.empty());
    for (const auto* amount : {&row.mergeExp, &row.idleCoinEarning, &row.collideCoinReward, &row.placeCoinReward})
      EXPECT_GE(Amount(*amount), 0);

    // Each car level needs its own price row with at least one price; the fatal checks guard the
    // dereferences that follow.
    const VehicleGoldPriceRow* prices = VehicleGoldPriceTable::Find(row.id);
    ASSERT_NE(prices, nullptr);
    ASSERT_FALSE(prices->coinPrices.empty());
    for (std::size_t i = 0; i < prices->coinPrices.size(); ++i) {
      EXPECT_GT(Amount(prices->coinPrices[i]), 0);
      // Neighbouring prices may be equal but may not fall.
      if (i > 0) {
        EXPECT_GE(Amount(prices->coinPrices[i]), Amount(prices->coinPrices[i - 1]));
      }
    }
    // Once the list is used up the price moves by this increment, so it must be above zero for
    // cars to go on getting dearer.
    EXPECT_GT(Amount(prices->priceIncrement), 0);
    const LuckyWheelCoinRow* wheel = LuckyWheelCoinTable::Find(row.id);
    ASSERT_NE(wheel, nullptr);
    EXPECT_GT(Amount(wheel->coinPrize1), 0);
    EXPECT_GT(Amount(wheel->coinPrize2), Amount(wheel->coinPrize1));
    EXPECT_GT(Amount(wheel->coinPrize3), Amount(wheel->coinPrize2));
  }
  for (const LevelRow& row : LevelTable::Rows()) {
    EXPECT_GT(Amount(row.exp), 0) << row.id;
    EXPECT_GT(Amount(row.coinReward), 0) << row.id;
    EXPECT_GE(row.diamondReward, 0) << row.id;
  }
  // A single weight may be zero, which leaves that slot out of the draw, but each kind of spin
  // needs a positive total to have something to pick.
  int diamondWeights = 0, adWeights = 0;
  for (const auto& row : LuckyWheelProbabilityTable::Rows()) {
    EXPECT_GE(row.diamondSpinWeight, 0);
    EXPECT_GE(row.adSpinWeight, 0);
    diamondWeights += row.diamondSpinWeight;
    adWeights += row.adSpinWeight;
  }
  EXPECT_GT(diamondWeights, 0);
  EXPECT_GT(adWeights, 0);
}

TEST_F(ShippedTablesTest, TheCareerGrowsFarBeyondSixtyFourBits) {
  const auto& vehicles = VehicleTable::Rows();
  // Starts at the second row because each row is compared with the one before it.
  for (std::size_t i = 1; i < vehicles.size(); ++i) {
    SCOPED_TRACE("car level " + std::to_string(vehicles[i].id));
    // Merging two cars must pay: the merged car earns more than the two it replaces.
    EXPECT_GT(Amount(vehicles[i].idleCoinEarning), 2 * Amount(vehicles[i - 1].idleCoinEarning));
    EXPECT_GT(Amount(VehicleGoldPriceTable::Find(vehicles[i].id)->coinPrices[0]),
              Amount(VehicleGoldPriceTable::Find(vehicles[i - 1].id)->coinPrices[0]));
    EXPECT_GT(Amount(vehicles[i].mergeExp), Amount(vehicles[i - 1].mergeExp));
  }
  // The shift is done on a BigInteger because 2 to the 64th does not fit a 64-bit integer.
  // Shifting by 16 more gives 2 to the 80th, about 1.2E24, which even the first price of the last
  // row must exceed.
  const BigInteger twoTo64 = BigInteger(1) << 64;
  EXPECT_GT(Amount(VehicleGoldPriceTable::Rows().back().coinPrices.front()), twoTo64 << 16);
  EXPECT_GT(Amount(vehicles.back().idleCoinEarning) * 12, twoTo64);
}

TEST_F(ShippedTablesTest, UnitsCoverTheLargestAmountACareerCanReach) {
  const nlohmann::json setting = Setting("GameSetting");
  // With the default of 3 seconds, a hundred years are 3153600000 / 3 = 1051200000 earning
  // intervals.
  const double interval = setting.value("idleCoinEarningIntervalTime", 3.0);
  const int multiple = setting.value("idleCoinRainMultiple", 3);
  // A full garage of top cars earning multiplied for a hundred years of play, on top of buying a
  // million top cars and every level reward: no career comes near it.
  const BigInteger intervals = static_cast<long>(100.0 * 365 * 24 * 3600 / interval);
  const VehicleRow& topCar = VehicleTable::Rows().back();
  // The product starts with a BigInteger operand and runs from left to right, so no step is
  // computed in plain int.
  BigInteger largest = 12 * Amount(topCar.idleCoinEarning) * multiple * intervals;
  // The bound adds the last listed price and a million increments for every car level, not just
  // the top one.
  for (const auto& row : VehicleGoldPriceTable::Rows())
    largest += Amount(row.coinPrices.back()) + Amount(row.priceIncrement) * 1000000;
  for (const auto& row : LevelTable::Rows()) largest += 3 * Amount(row.coinReward);
  // Formatting throws when no unit is large enough, so not throwing means the unit table reaches
  // this far. The negated amount must find a unit as well.
  EXPECT_NO_THROW(BigNumberUtility::FormatBigInteger(largest)) << largest.get_str();
  EXPECT_NO_THROW(BigNumberUtility::FormatBigInteger(-largest)) << largest.get_str();
  EXPECT_NO_THROW(BigNumberUtility::FormatInt(INT_MAX));
  // INT_MIN has no positive counterpart in int, so formatting must not depend on negating it
  // there.
  EXPECT_NO_THROW(BigNumberUtility::FormatInt(INT_MIN));
}

// Names must be unique, while regions may repeat. The length is tested before the characters are
// indexed, and each one is passed to islower as unsigned char because other negative values are
// undefined there.
TEST_F(ShippedTablesTest, OpponentNamesComeFromManyPlaces) {
  std::set<std::string> names, regions;
  for (const auto& row : AINamesTable::Rows()) {
    EXPECT_FALSE(row.aiName.empty()) << row.id;
    EXPECT_TRUE(names.insert(row.aiName).second) << row.aiName;
    // Every name tells its country as a two-letter lower-case code, the flags' own names.
    EXPECT_TRUE(row.region.size() == 2 && std::islower(static_cast<unsigned char>(row.region[0])) &&
                std::islower(static_cast<unsigned char>(row.region[1])))
        << row.aiName << " " << row.region;
    regions.insert(row.region);
  }
  EXPECT_GE(names.size(), 100u);
  EXPECT_GE(regions.size(), 30u);
}

}  // namespace
}  // namespace game
