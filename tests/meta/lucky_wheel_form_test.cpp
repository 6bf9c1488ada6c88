// The lucky wheel played through taps in the real garage: the free first spin, diamond and
// advertisement spins, the interstitial every few paid spins, prizes credited when drawn, a spin
// that cannot be drawn, and the weighted draw itself with a fixed seed.
#include <array>
#include <vector>

#include "app/bot/garage_bot.h"
#include "data/table/lucky_wheel_probability_table.h"
#include "data/table/table_writer.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/forms/right_top_buttons.h"
#include "meta/lucky_wheel/lucky_wheel_form.h"
#include "tests/garage/garage_scenario.h"

namespace garage_test {
namespace {

using game::LuckyWheelForm;

// Writes the rows in the layout the table parser reads: the row count, then an id, the diamond
// weight and the advertisement weight for each row. Ids start at 1 while sectors count from 0, so
// sector 0 is row 1. Parse replaces the rows for the whole process, not just for one test, so a
// KeepWeights has to exist before the first call. The number of rows is not checked here, which
// lets a test load a table that is too short.
void UseWeights(const std::vector<std::array<int, 2>>& weights) {
  game::TableWriter table;
  table.WriteInt32(static_cast<int>(weights.size()));
  int id = 1;
  for (const auto& w : weights) {
    table.WriteInt32(id++);
    table.WriteInt32(w[0]);
    table.WriteInt32(w[1]);
  }
  game::LuckyWheelProbabilityTable::Parse(std::span<const std::uint8_t>(table.Bytes()));
}

/** Keeps the loaded table and puts it back when the test ends. */
struct KeepWeights {
  // The diamond weight comes first and the advertisement weight second, the same order UseWeights
  // expects.
  std::vector<std::array<int, 2>> saved;
  KeepWeights() {
    for (const auto& r : game::LuckyWheelProbabilityTable::Rows()) saved.push_back({r.diamondSpinWeight, r.adSpinWeight});
  }
  // Runs as well when a failed ASSERT leaves the test early, so the test's weights do not leak
  // into the next one.
  ~KeepWeights() { UseWeights(saved); }
};

class LuckyWheelScenario : public GarageScenario {
 protected:
  // Takes the save by value, so the level set here does not reach the caller's copy. A failed
  // ASSERT only returns from this helper, with wheel possibly still null; callers therefore wrap
  // it in ASSERT_NO_FATAL_FAILURE.
  void OpenWheel(game::PersistenceData save) {
    save.playerLevel = 6;
    ASSERT_NO_FATAL_FAILURE(Start(save));
    ads = &UseScriptedAds();
    auto* side = Form()->GetGameObject().GetComponentInChildren<game::RightTopButtons>(true);
    ASSERT_TRUE(side->LuckyWheelButton()->GetGameObject().ActiveSelf());
    Tap(Centre(*side->LuckyWheelButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
    ASSERT_TRUE(RunUntil([] { return game::UIUtility::IsUIFormOpen(game::UIFormId::LuckyWheelForm); }, 60));
    Seconds(0.5f);  // past the opening scale-up
    wheel = game::UIUtility::GetUIForm<LuckyWheelForm>(game::UIFormId::LuckyWheelForm);
    ASSERT_NE(wheel, nullptr);
  }
  // The path starts below the form's root. It needs an open wheel and an existing child, because
  // the result is dereferenced at once.
  engine::GameObject& Find(const std::string& path) {
    return wheel->GetGameObject().GetTransform().Find(path)->GetGameObject();
  }
  // Looks at the whole parent chain, so a button under an inactive parent counts as hidden even if
  // it is active itself.
  bool Shown(const std::string& button) { return Find("Window/" + button).ActiveInHierarchy(); }
  void Press(const std::string& path) { Tap(Centre(*Find(path).GetTransformAs<engine::RectTransform>())); }
  // A timeout fails the test but returns only from this helper, so the caller still runs its next
  // lines.
  void WaitIdle() { ASSERT_TRUE(RunUntil([this] { return !wheel->IsSpinning(); }, 60 * 30)); }

  game::ScriptedAdProvider* ads = nullptr;
  LuckyWheelForm* wheel = nullptr;
};

// A spin is settled when it is drawn and the turning only shows the result. That is why the count,
// the queue and the diamonds are checked right after the press, and the angle only after WaitIdle.
TEST_F(LuckyWheelScenario, TheFirstSpinIsFreeLandsOnTheGiftBoxesAndCannotBeClosedWhileTurning) {
  game::PersistenceData save = Garage({1, 2, 3, 4});               // full: the won cars wait in the queue
  save.diamondCount = 5;
  save.maxUnlockCarLevel = 40;  // past the last car-level entry: the last entry still gives a level
  ASSERT_NO_FATAL_FAILURE(OpenWheel(save));
  // Must come before UseWeights, or it would save the test's weights instead of the loaded ones.
  KeepWeights keep;
  // All the weight lies on sector 0, so stopping on sector 1 can only come from the first-spin
  // rule.
  UseWeights({{10, 10}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});  // the first spin ignores the weights
  ASSERT_TRUE(Shown("FreeButton"));
  EXPECT_FALSE(Shown("DiamondButton"));
  EXPECT_FALSE(Shown("WatchAdButton"));
  Press("Window/FreeButton");
  ASSERT_TRUE(wheel->IsSpinning());
  // Credited at once: the gift-box cars are in the queue and nothing was charged.
  EXPECT_EQ(Data().LuckyWheelPlayedCount(), 1);
  EXPECT_EQ(Data().ExtraCarLevels().size(), 2u);
  EXPECT_EQ(Data().Diamonds(), 5);
  Seconds(1.0f);
  // One second into the turn the press must have no effect; the same press after WaitIdle closes
  // the form.
  Press("Window/CloseButton");
  Frames(3);
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::LuckyWheelForm));
  WaitIdle();
  EXPECT_EQ(LuckyWheelForm::SectorUnderPointer(wheel->WheelAngle()), 1);
  // The angle adds up over whole turns instead of wrapping at 360. Sector 1 covers 270 to 330
  // degrees, and 5490 is 15 turns plus 90, so the earliest stop that passes is 15 * 360 + 270 =
  // 5670.
  EXPECT_GT(wheel->WheelAngle(), 5490.0f);
  // With 5 diamonds and a cost of 5 the diamond button takes over.
  EXPECT_FALSE(Shown("FreeButton"));
  EXPECT_TRUE(Shown("DiamondButton"));
  Press("Window/CloseButton");
  EXPECT_TRUE(RunUntil([] { return !game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LuckyWheelForm); }, 60));
}

TEST_F(LuckyWheelScenario, DiamondSpinsPayTheirCostAndEveryFourthPaidSpinShowsAnInterstitial) {
  game::PersistenceData save = Garage({1});
  save.diamondCount = 100;
  // One spin already played rules out the free one, so the weights decide.
  save.luckyWheelPlayedCount = 1;
  ASSERT_NO_FATAL_FAILURE(OpenWheel(save));
  KeepWeights keep;
  // Diamond spins can only give sector 0 and advertisement spins only sector 5, so the sector
  // tells which column was used.
  UseWeights({{10, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 10}});
  ASSERT_TRUE(Shown("DiamondButton"));
  const int before = ads->showInterstitialCalls;
  for (int spin = 1; spin <= 3; ++spin) {
    // Read anew in each round, since the previous round's prize is already in the balance.
    const game::BigInteger coins = Data().Coins();
    Press("Window/DiamondButton");
    ASSERT_TRUE(wheel->IsSpinning());
    // The cost is taken at the press: 95, 90 and then 85 diamonds are left.
    EXPECT_EQ(Data().Diamonds(), 100 - 5 * spin);
    EXPECT_EQ(Data().Coins(), coins + wheel->CoinPrizes()[0]) << "sector 0 pays its coins when drawn";
    WaitIdle();
    EXPECT_EQ(LuckyWheelForm::SectorUnderPointer(wheel->WheelAngle()), 0);
  }
  EXPECT_EQ(ads->showInterstitialCalls, before);
  Seconds(61);  // past the interstitial cool-down
  // The fourth comes after an interstitial, and the prize card waits until it has closed (this one
  // never ends by itself and times out).
  ads->Script().interstitialShow = game::AdShowOutcome::NeverEnd;
  game::AdSystem::Get()->SetShowTimeoutSeconds(10);
  Press("Window/DiamondButton");
  ASSERT_TRUE(RunUntil([&] { return ads->showInterstitialCalls == before + 1; }, 60 * 12));
  // Five seconds is half of the ten-second show timeout, so the interstitial is still up and the
  // wheel must still count as spinning.
  Seconds(5);
  EXPECT_TRUE(game::AdSystem::Get()->IsShowing());
  EXPECT_TRUE(wheel->IsSpinning()) << "the wheel waits for the interstitial";
  WaitIdle();
  EXPECT_EQ(ads->showInterstitialCalls, before + 1);
  // The interstitial starts the count again, so the spin that brought it is not carried over.
  EXPECT_EQ(wheel->PaidSpinsSinceInterstitial(), 0);
  EXPECT_FALSE(game::AdSystem::Get()->IsShowing());
}

TEST_F(LuckyWheelScenario, AnAdvertisementSpinNeedsAWatchedVideoAndUsesTheAdvertisementWeights) {
  game::PersistenceData save = Garage({1});
  // One diamond short of the cost of 5, so the video is offered in place of the diamond button.
  save.diamondCount = 4;
  save.luckyWheelPlayedCount = 3;
  ASSERT_NO_FATAL_FAILURE(OpenWheel(save));
  KeepWeights keep;
  UseWeights({{10, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 10}});
  ASSERT_TRUE(Shown("WatchAdButton"));
  // A video closed early must draw nothing: the play count stays at 3 and the button can be
  // pressed again.
  ads->Script().rewardedShow = game::AdShowOutcome::CloseWithoutReward;
  Press("Window/WatchAdButton");
  Frames(5);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_EQ(Data().LuckyWheelPlayedCount(), 3);
  ads->Script().rewardedShow = game::AdShowOutcome::Complete;
  Press("Window/WatchAdButton");
  ASSERT_TRUE(RunUntil([this] { return wheel->IsSpinning(); }, 30));
  EXPECT_EQ(Data().LuckyWheelPlayedCount(), 4);
  EXPECT_EQ(Data().Diamonds(), 4 + 30) << "sector 5's diamonds, nothing charged";
  WaitIdle();
  EXPECT_EQ(LuckyWheelForm::SectorUnderPointer(wheel->WheelAngle()), 5);
  EXPECT_EQ(wheel->PaidSpinsSinceInterstitial(), 0) << "advertisement spins are not counted";
}

TEST_F(LuckyWheelScenario, ASpinThatCannotBeDrawnChargesNothingAndLeavesTheWheelClosable) {
  game::PersistenceData save = Garage({1});
  save.diamondCount = 50;
  save.luckyWheelPlayedCount = 2;
  ASSERT_NO_FATAL_FAILURE(OpenWheel(save));
  KeepWeights keep;
  // The wheel has six sectors and the table five rows, so the draw fails. It has to fail before
  // the cost is taken and before the spin is counted, or the player would pay for nothing.
  UseWeights({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});  // one sector short
  Press("Window/DiamondButton");
  Frames(3);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_EQ(Data().Diamonds(), 50);
  EXPECT_EQ(Data().LuckyWheelPlayedCount(), 2);
  EXPECT_NE(wheel->LastError().find("LuckyWheelProbabilityTable"), std::string::npos);
  Press("Window/CloseButton");
  EXPECT_TRUE(RunUntil([] { return !game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LuckyWheelForm); }, 60));
}

TEST_F(LuckyWheelScenario, TheBotTakesTheFreeSpinThroughTheGarageButtonAndClosesTheWheel) {
  game::PersistenceData save = Garage({1, 1, 2, 0});
  save.playerLevel = 6;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  app::GarageBot bot(*input);
  bool opened = false;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    bot.Update();
    Frames(1);
    // Remembered across frames, because the bot has closed the wheel again by the time the loop
    // ends.
    opened = opened || game::UIUtility::IsUIFormOpen(game::UIFormId::LuckyWheelForm);
  }
  EXPECT_TRUE(opened);
  EXPECT_EQ(bot.Wheel().Spins(), 1);
  EXPECT_EQ(Data().LuckyWheelPlayedCount(), 1);
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LuckyWheelForm));
  EXPECT_GT(bot.Merges() + bot.Purchases(), 0) << "the garage goes on after the wheel";
}

TEST(LuckyWheelDraw, WeightedDrawsFollowTheWeightsWithAFixedSeed) {
  KeepWeights keep;
  std::string error;
  UseWeights({{10, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  // The fixed seed makes the random sequence repeat, so the tolerances below give the same verdict
  // on every run.
  engine::Random::InitState(11);
  for (int k = 0; k < 200; ++k) ASSERT_EQ(LuckyWheelForm::DrawPrizeIndex(false, 5, 1, error), 0);
  // The second argument is the number of this play and the third the first-play sector. Play 1
  // returns that sector although all the weight is on sector 0.
  EXPECT_EQ(LuckyWheelForm::DrawPrizeIndex(false, 1, 1, error), 1) << "the first spin ever is the first-play prize";
  EXPECT_EQ(LuckyWheelForm::DrawPrizeIndex(true, 5, 1, error), std::nullopt) << "no advertisement weight at all";

  // The diamond weights add up to 20, so of 20000 draws sector 0 expects 1000, give or take 130,
  // and sector 5 expects 5000, give or take 530. The advertisement weights add up to 10, so sector
  // 3 expects 6/10 of 5000 draws, which is 3000.
  UseWeights({{1, 0}, {2, 0}, {3, 0}, {4, 6}, {5, 0}, {5, 4}});
  std::array<int, 6> counts{};
  const int n = 20000;
  for (int k = 0; k < n; ++k) ++counts[static_cast<std::size_t>(*LuckyWheelForm::DrawPrizeIndex(false, 5, 1, error))];
  for (int i = 0; i < 6; ++i) {
    const double expected = n * std::array<double, 6>{1, 2, 3, 4, 5, 5}[static_cast<std::size_t>(i)] / 20.0;
    EXPECT_NEAR(counts[static_cast<std::size_t>(i)], expected, expected * 0.1 + 30) << "sector " << i;
  }
  std::array<int, 6> adCounts{};
  for (int k = 0; k < 5000; ++k) ++adCounts[static_cast<std::size_t>(*LuckyWheelForm::DrawPrizeIndex(true, 5, 1, error))];
  // Counts cannot be negative, so a sum of 0 means that none of these zero-weight sectors was
  // drawn.
  EXPECT_EQ(adCounts[0] + adCounts[1] + adCounts[2] + adCounts[4], 0);
  EXPECT_NEAR(adCounts[3], 3000, 200);

  // Even play 1, which ignores the weights, is refused with a table of the wrong size, and the
  // message has to contain the number of rows found.
  UseWeights({{1, 1}, {1, 1}});
  EXPECT_EQ(LuckyWheelForm::DrawPrizeIndex(false, 1, 1, error), std::nullopt);
  EXPECT_NE(error.find("2"), std::string::npos);
}

TEST(LuckyWheelDraw, TheStoppingAngleOfEachSectorPutsItUnderThePointer) {
  for (int i = 0; i < 6; ++i) {
    // Sector numbers fall as the angle grows: sector 5 covers 30 to 90 degrees and sector 0 covers
    // 330 to 390, across the full turn. Each is probed one degree inside both edges, the upper one
    // with two extra turns, so sector 0 is tried at 331 and at 1109.
    const float lo = 30.0f + (5 - i) * 60.0f, hi = 30.0f + (6 - i) * 60.0f;
    EXPECT_EQ(LuckyWheelForm::SectorUnderPointer(lo + 1), i);
    EXPECT_EQ(LuckyWheelForm::SectorUnderPointer(hi - 1 + 720), i);
  }
}

}  // namespace
}  // namespace garage_test
