// Buying by quick buy, a full garage, interval earnings with and without the multiplier, and
// counters that wait for their bursts.
#include "core/events/car_bought_event_args.h"
#include "data/table/level_table.h"
#include "data/table/table_writer.h"
#include "data/table/vehicle_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/rewards/burst_animator.h"
#include "garage/rewards/earning_system.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::BigInteger;

// The transform is dereferenced unchecked, so the component must sit on an object that has a
// RectTransform.
engine::RectTransform& RectOf(engine::Component& c) { return *c.GetGameObject().GetTransformAs<engine::RectTransform>(); }

TEST_F(GarageScenario, QuickBuyPutsTheCarInTheFirstFreeSlotAndThePriceRises) {
  // A zero is an empty slot and slots count from zero, so the first free one is slot 1.
  game::PersistenceData save = Garage({1, 0, 1, 0});
  save.coinCount = "1000";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::QuickBuyButton& quick = *Form()->QuickBuyButton();
  // Read before the tap, because the purchase itself raises the current price.
  const BigInteger first = quick.CurrentCarPrice();
  EXPECT_EQ(first, game::VehicleEconomy::GetCarCoinPrice(quick.QuickBuyLevel()));
  Tap(Centre(RectOf(*quick.Button())));
  EXPECT_EQ(Slot(1).CarLevel(), quick.QuickBuyLevel());
  EXPECT_EQ(Stored(1), quick.QuickBuyLevel());
  EXPECT_EQ(Slot(1).Status(), game::CarMergeSlotStatus::Car);  // a quick purchase is not wrapped
  EXPECT_EQ(Data().Coins(), BigInteger(1000) - first);
  EXPECT_GT(quick.CurrentCarPrice(), first);
}

TEST_F(GarageScenario, AFullGarageRefusesTheCarShowsTheTipAndShakesTheSlots) {
  game::PersistenceData save = Garage({1, 2, 3, 4});
  // Plenty of coins, so that the refusal comes from the missing slot and not from the price.
  save.coinCount = "100000";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::QuickBuyButton& quick = *Form()->QuickBuyButton();
  Tap(Centre(RectOf(*quick.Button())));
  EXPECT_EQ(Data().Coins(), BigInteger(100000));
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips[0], "GARAGE IS FULL");
  Frames(5);
  bool shaken = false;
  for (int i = 0; i < 4; ++i) {
    auto* shake = Slot(i).RootRectTrans()->Find("Shake");
    // The shake moves a child of the slot's root, away from its resting place at zero. One
    // displaced slot is enough to pass.
    shaken = shaken || shake->LocalPosition() != engine::Vector3(0);
  }
  EXPECT_TRUE(shaken);
}

TEST_F(GarageScenario, EarningsArePaidEachIntervalAndMultipliedWhileTheMultiplierRuns) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1, 2, 0, 0})));
  game::EarningSystem* earning = game::EarningSystem::Get();
  ASSERT_NE(earning, nullptr);
  // The expected income is the sum over both parked cars; the table keeps the amounts as text,
  // hence the parsing.
  const BigInteger perInterval = game::BigNumberUtility::ParseBigInteger(game::VehicleTable::Find(1)->idleCoinEarning) +
                                 game::BigNumberUtility::ParseBigInteger(game::VehicleTable::Find(2)->idleCoinEarning);
  EXPECT_EQ(earning->EarningPerInterval(), perInterval);
  Frames(2);
  // An interval lasts three seconds, so the label's rate per second is a third of the interval's
  // income.
  EXPECT_EQ(Form()->IdleCoinEarningText()->GetText(),
            game::BigNumberUtility::FormatBigInteger(game::BigNumberUtility::DivideByFloat(perInterval, 3)) + "/sec");

  const BigInteger start = Data().Coins();
  // Two whole intervals of three seconds, with 0.05 s to spare so that the second payment is
  // surely in.
  Seconds(6.05f);
  const BigInteger normal = Data().Coins() - start;
  EXPECT_EQ(normal, perInterval * 2);

  earning->StartMultipleEarning();
  Frames(2);
  // The slot's label shows its own car's income, tripled, not the garage's total.
  EXPECT_EQ(Slot(0).EarningText(), "+" + game::BigNumberUtility::FormatBigInteger(game::BigNumberUtility::ParseBigInteger(
                                             game::VehicleTable::Find(1)->idleCoinEarning) * 3));
  const BigInteger before = Data().Coins();
  // Two payments fall within these six seconds, each three times the normal one: 2 * 3 = 6
  // intervals' worth.
  Seconds(6.0f);
  EXPECT_EQ(Data().Coins() - before, perInterval * 6);
}

TEST_F(GarageScenario, CoinsFromABurstReachTheCounterAsTheyLand) {
  // With no car in the garage no interval earnings mix into the coin count.
  game::PersistenceData save = Garage({0});
  save.coinCount = "500";
  ASSERT_NO_FATAL_FAILURE(Start(save));
  const std::string shown = Form()->CoinCountText()->GetText();
  Form()->BurstAndGainCoinsAnimation(BigInteger(1000));
  // The record gets the whole sum at once, 500 + 1000; only the counter on screen lags behind.
  EXPECT_EQ(Data().Coins(), BigInteger(1500));
  // While this holds, the counter does not simply take over the record's total, which would give
  // the sum away before the coins land.
  EXPECT_TRUE(Form()->StopRefreshingCoinAndDiamondCount());
  EXPECT_EQ(Form()->CoinBurst()->FlyingCount(), 1u);  // the first coin leaves at once
  EXPECT_EQ(Form()->CoinCountText()->GetText(), shown) << "nothing shows before a coin lands";
  Seconds(4.6f);
  // Each landed coin counted its share in; with the last one the counter holds the total.
  EXPECT_EQ(Form()->CoinCountText()->GetText(), game::BigNumberUtility::FormatBigInteger(1500));
  EXPECT_EQ(Form()->CoinBurst()->FlyingCount(), 0u);  // the last landed at 2.9 s
  Seconds(0.4f);
  EXPECT_FALSE(Form()->StopRefreshingCoinAndDiamondCount());
  // The landed coins are counted in: the counter rolls up to the total and stops there.
  EXPECT_EQ(Form()->CoinCounter().Target(), BigInteger(1500));
  Seconds(0.6f);
  EXPECT_FALSE(Form()->CoinCounter().IsRolling());
  EXPECT_EQ(Form()->CoinCountText()->GetText(), game::BigNumberUtility::FormatBigInteger(1500));
  // Landed coins are reused by later launches, and a second burst of the same size makes none.
  const std::size_t clones = Form()->CoinBurst()->CloneCount();
  EXPECT_LT(clones, 20u);
  Form()->BurstAndGainCoinsAnimation(BigInteger(1));
  Seconds(5.0f);
  EXPECT_EQ(Form()->CoinBurst()->CloneCount(), clones);
}

TEST_F(GarageScenario, ASecondBurstCutsTheFirstShortAndStopWithCompletionRunsItOnce) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({0})));
  game::BurstAnimator& burst = *Form()->DiamondBurst();
  // The callbacks below capture these by reference, so no burst may still be running when the test
  // returns.
  int firstDone = 0, firstArrived = 0, secondDone = 0;
  engine::Vector3 a{100, 100, 0}, b{400, 800, 0};
  burst.Burst(5, [&] { ++firstDone; }, [&] { ++firstArrived; }, a, 10, 50, b, 10, 50, 1.0f, 0.1f);
  Seconds(0.3f);
  // This starts 0.3 s into the first burst, before any of its coins has landed. The first burst's
  // completion is dropped, not run early, so both of its counters stay at zero. A burst may go
  // without an arrival callback.
  burst.Burst(3, [&] { ++secondDone; }, nullptr, a, 10, 50, b, 10, 50, 1.0f, 0.1f);
  Seconds(0.5f);
  // The first call ends the running burst and runs its completion; the second finds nothing left
  // to complete. The two seconds after it would reveal a callback that fires late.
  burst.Stop(true);
  burst.Stop(true);
  Seconds(2.0f);
  EXPECT_EQ(firstDone, 0);
  EXPECT_EQ(firstArrived, 0);
  EXPECT_EQ(secondDone, 1);
  EXPECT_TRUE(burst.IsIdle());
  EXPECT_EQ(burst.FlyingCount(), 0u);
}

TEST(GarageExperienceBar, ALevelThatNeedsNoExperienceShowsAFullBarAndLevelsPastTheTableUseTheLastRow) {
  game::TableWriter table;
  // The row count comes first, then each row's fields in the order the level table parses them;
  // changing that order here would misread the rows.
  table.WriteInt32(2);
  for (auto [id, exp] : {std::pair{1, "40"}, std::pair{2, "0"}}) {
    table.WriteInt32(id);
    table.WriteString(exp);
    table.WriteString("0");
    table.WriteInt32(0);
    table.WriteInt32(0);
  }
  game::LevelTable::Parse(std::span<const std::uint8_t>(table.Bytes()));
  // Level 1 needs 40, so 10 fills 10 / 40 = 0.25 of the bar.
  EXPECT_FLOAT_EQ(game::CarMergeMainForm::ExperienceFill(10, 1), 0.25f);
  // A requirement of zero counts as full instead of being divided by.
  EXPECT_FLOAT_EQ(game::CarMergeMainForm::ExperienceFill(0, 2), 1.0f);
  // Level 9 has no row, so the last one, level 2 with its zero requirement, decides and the bar is
  // full.
  EXPECT_FLOAT_EQ(game::CarMergeMainForm::ExperienceFill(5, 9), 1.0f);
  // The level table is shared static state. Once it is emptied there is no last row to fall back
  // on, so the lookup throws; the table also stays empty after this test.
  game::LevelTable::Clear();
  EXPECT_THROW(game::CarMergeMainForm::ExperienceFill(0, 1), std::out_of_range);
}

}  // namespace
}  // namespace garage_test
