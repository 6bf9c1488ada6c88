// Puts back, after every test, the process-wide state the game keeps outside its systems: the two
// SDK stand-ins count what they were sent, and the balance tables are static. A test then finds
// them as a fresh process has them, in whatever order the tests run (--gtest_shuffle).
#include <gtest/gtest.h>

#include "data/table/ai_names_table.h"
#include "data/table/level_table.h"
#include "data/table/lucky_wheel_coin_table.h"
#include "data/table/lucky_wheel_probability_table.h"
#include "data/table/unit_table.h"
#include "data/table/vehicle_gold_price_table.h"
#include "data/table/vehicle_table.h"
#include "services/report/attribution_sdk.h"
#include "services/report/social_sdk.h"

namespace {

class SharedStateReset : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    game::AttributionSdk::Instance().Reset();
    game::SocialSdk::Instance().Reset();
    game::AINamesTable::Clear();
    game::LevelTable::Clear();
    game::UnitTable::Clear();
    game::VehicleTable::Clear();
    game::VehicleGoldPriceTable::Clear();
    game::LuckyWheelCoinTable::Clear();
    game::LuckyWheelProbabilityTable::Clear();
  }
};

// The listener list outlives every test; GoogleTest owns and deletes the listener.
[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SharedStateReset);
  return true;
}();

}  // namespace
