// The wheel's prize over the garage: it is in the record from the moment the wheel starts, but the
// garage's counter shows it only once the prize's icons have flown into it.
#include <gtest/gtest.h>

#include "data/big_number/big_number_utility.h"
#include "engine/ui/text.h"
#include "meta/lucky_wheel/lucky_wheel_form.h"
#include "tests/garage/garage_scenario.h"

namespace garage_test {
namespace {

// Starts the game on a garage save, opens the wheel over it and taps a button on it, then compares
// two views of the balance: the text of the garage's counters and the record behind them. Until
// the spin ends or reaches the FadingIn phase the coin text must stand still; shortly after, both
// texts must agree with the record.
class WheelPayout : public GarageScenario {
 protected:
  game::LuckyWheelForm* Wheel() { return game::UIUtility::GetUIForm<game::LuckyWheelForm>(game::UIFormId::LuckyWheelForm); }
  std::string CounterText(bool coins) {
    engine::RectTransform* rect = coins ? Form()->CoinCountTextRectTransform() : Form()->DiamondCountTextRectTransform();
    return rect->GetGameObject().GetComponent<engine::Text>()->GetText();
  }
};

TEST_F(WheelPayout, TheCounterWaitsForTheIconsWhileTheRecordHasThePrizeAtOnce) {
  for (std::uint32_t seed : {3u, 11u}) {
    game::PersistenceData save = Garage({1, 2});
    save.playerLevel = 9;
    save.diamondCount = 500;
    save.coinCount = "1000";
    save.luckyWheelPlayedCount = 4;
    game::testing::GameStart start;
    start.entrance = "ProcedureMergeTest";
    start.seed = seed;
    start.save = save;
    if (game) game->Shutdown();
    StartGame(start);
    ASSERT_TRUE(RunUntil([&] { return Form() != nullptr; }));
    Seconds(1);
    game::UIUtility::OpenUIForm(game::UIFormId::LuckyWheelForm);
    ASSERT_TRUE(RunUntil([&] { return Wheel() && game::UIUtility::IsUIFormOpen(game::UIFormId::LuckyWheelForm); }));
    Seconds(1);
    const std::string coinsBefore = CounterText(true);
    Tap(Centre(*Wheel()->GetGameObject().GetTransform().Find("Window/DiamondButton")->GetGameObject().GetTransformAs<engine::RectTransform>()));
    ASSERT_TRUE(Wheel()->IsSpinning());
    // The record is read right after the tap, so a balance above the saved 1000 is taken as a coin
    // prize.
    const bool coinPrize = Data().Coins() > 1000;
    // Read after the tap, unlike coinsBefore, so a change the tap itself makes to the diamond
    // counter is already in the baseline.
    const std::string diamondsHeld = CounterText(false);
    while (Wheel()->IsSpinning() && Wheel()->CurrentPhase() != game::LuckyWheelForm::Phase::FadingIn) {
      EXPECT_EQ(CounterText(true), coinsBefore) << "seed " << seed;
      if (!coinPrize) {
        EXPECT_EQ(CounterText(false), diamondsHeld) << "seed " << seed;
      }
      Frames(1);
    }
    // Gives the icons time to land; compared any sooner, the counters could still lag behind the
    // record.
    Seconds(0.6f);
    EXPECT_EQ(CounterText(true), game::BigNumberUtility::FormatBigInteger(Data().Coins())) << "seed " << seed;
    EXPECT_EQ(CounterText(false), std::to_string(Data().Diamonds())) << "seed " << seed;
    game->Shutdown();
    game.reset();
  }
}

}  // namespace
}  // namespace garage_test
