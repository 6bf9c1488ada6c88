// Offline earnings as a returning player meets them: the offer after the minimum absence, capped
// by the highest car, paid at once or three times over for an advertisement; and a clock moved
// ten years either way never pays more than the cap nor anything for a clock set back.
#include <chrono>

#include "app/procedures/procedure_merge.h"
#include "core/utility/wall_clock.h"
#include "framework/framework.h"
#include "race/hud/match_evaluation_form.h"
#include "race/procedures/procedure_race.h"
#include "data/table/vehicle_table.h"
#include "engine/app/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/offers/offline_earning_system.h"
#include "garage/offers/offline_earnings_form.h"
#include "garage/rewards/earning_system.h"
#include "clocked_garage_scenario.h"

namespace garage_test {
namespace {

using game::BigInteger;
class OfflineEarningScenario : public ClockedGarageScenario {
 protected:
  /** A returning player (second launch) who left at the given time. */
  void StartAway(double leftAt, int maxCar = 3) {
    game::PersistenceData save = Garage({3, 3, 2, 1});
    save.gameLaunchTimes = 1;
    save.maxUnlockCarLevel = maxCar;
    save.lastLeaveGameUTCTime = leftAt;
    ASSERT_NO_FATAL_FAILURE(Start(save));
    Frames(10);
  }
  game::OfflineEarningsForm* Offer() {
    return game::UIUtility::GetUIForm<game::OfflineEarningsForm>(game::UIFormId::OfflineEarningsForm);
  }
  BigInteger PerSecond() { return game::EarningSystem::Get()->EarningPerInterval() / 3; }
  int Cap() { return game::VehicleTable::Find(Data().MaxUnlockCarLevel())->maxOfflineSeconds; }
  void TapButton(engine::Button& b) { Tap(Centre(*b.GetGameObject().GetTransformAs<engine::RectTransform>())); }
  void AwayFor(double seconds) {
    engine::Application::NotifyFocus(false);
    now += seconds;
    engine::Application::NotifyFocus(true);
    Frames(10);
  }

};

TEST_F(OfflineEarningScenario, TheOfferFollowsTheMinimumAbsenceAndTheCap) {
  StartAway(kNow - 119);
  EXPECT_EQ(Offer(), nullptr) << "under the minimum absence";
  ASSERT_GT(PerSecond(), 0);

  AwayFor(120);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->Reward(), PerSecond() * 120);
  EXPECT_EQ(Offer()->EarningText()->GetText(), game::BigNumberUtility::FormatBigInteger(PerSecond() * 120));
  const BigInteger before = Data().Coins();
  TapButton(*Offer()->CloseButton());
  // Credited at the tap; the coins still fly to the counter.
  EXPECT_EQ(Data().Coins() - before, PerSecond() * 120);
  EXPECT_EQ(Offer(), nullptr);

  // A long absence pays the cap of the highest car, three times over for an advertisement.
  UseScriptedAds();
  AwayFor(Cap() * 5.0);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->Reward(), PerSecond() * Cap());
  EXPECT_EQ(Offer()->WatchAdEarningMultipleText()->GetText(), "X3");
  const BigInteger beforeAd = Data().Coins();
  TapButton(*Offer()->WatchAdButton());
  Frames(5);
  EXPECT_EQ(Data().Coins() - beforeAd, PerSecond() * Cap() * 3);
  EXPECT_EQ(Offer(), nullptr);
}

TEST_F(OfflineEarningScenario, TheFirstLaunchOffersNothing) {
  game::PersistenceData save = Garage({3, 3});
  save.gameLaunchTimes = 0;
  save.lastLeaveGameUTCTime = 0;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  Frames(10);
  EXPECT_EQ(Offer(), nullptr);
}

TEST_F(OfflineEarningScenario, ASaveTenYearsOldPaysTheCap) {
  StartAway(kNow - kTenYears);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->Reward(), PerSecond() * Cap());
}

TEST_F(OfflineEarningScenario, ALeaveTimeInTheFuturePaysNothingAndTheNextAbsenceCountsFromNow) {
  StartAway(kNow + kTenYears);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_DOUBLE_EQ(Data().LastLeaveGameUtcTime(), kNow);
  AwayFor(150);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->Reward(), PerSecond() * 150);
}

TEST_F(OfflineEarningScenario, AClockSetBackWhileAwayPaysNothing) {
  StartAway(kNow - 10);
  engine::Application::NotifyFocus(false);
  now -= kTenYears;
  engine::Application::NotifyFocus(true);
  Frames(10);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_DOUBLE_EQ(Data().LastLeaveGameUtcTime(), now);
}

TEST_F(OfflineEarningScenario, TheAbsenceIsMeasuredWhenFocusReturnsNotAtTheNextGarageEntry) {
  StartAway(kNow - 10);
  // Away for 200 s while the garage is not on screen (a race), then the race runs on for 3000 s,
  // which the earning system pays itself.
  game::UIUtility::CloseUIForm(game::UIFormId::CarMergeMainForm);
  Frames(3);
  AwayFor(200);
  EXPECT_EQ(Offer(), nullptr);
  now += 3000;
  game::UIUtility::OpenUIForm(game::UIFormId::CarMergeMainForm);
  Frames(5);
  game::OfflineEarningSystem::Get()->CheckOfflineEarning();
  Frames(10);
  ASSERT_NE(Offer(), nullptr);
  EXPECT_EQ(Offer()->Reward(), PerSecond() * 200);
}

// The same in a real race: the player leaves the game for 200 s in the middle of it, and the race
// then runs on (here the clock moves 3000 s more) before the garage comes back. Only the 200 s
// away are offered, once, in the garage; the race time is no offline time.
TEST_F(OfflineEarningScenario, AFocusLossInARaceOffersOnlyTheTimeAwayBackInTheGarage) {
  game::PersistenceData save = Garage({3, 3, 2, 1});
  save.gameLaunchTimes = 1;
  save.maxUnlockCarLevel = 3;
  save.lastLeaveGameUTCTime = kNow - 10;
  game::testing::GameStart start;
  start.entrance = "ProcedureLaunch";
  start.seed = 5;
  start.save = save;
  ASSERT_NO_FATAL_FAILURE(StartGame(start));
  const auto current = [] { return framework::Framework::Get().Procedures().CurrentProcedure(); };
  const auto garageLoaded = [&] {
    auto* garage = dynamic_cast<game::ProcedureMerge*>(current());
    return garage && garage->IsLoaded() && Form();
  };
  ASSERT_TRUE(RunUntil(garageLoaded, 1200));
  Seconds(1);
  EXPECT_EQ(Offer(), nullptr);
  ASSERT_GT(Cap(), 3200) << "the cap does not hide a race paid as offline time";
  Tap(Centre(*Form()->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil([&] {
    auto* race = dynamic_cast<game::ProcedureRace*>(current());
    return race && race->IsRacing();
  }, 1200));
  auto* race = static_cast<game::ProcedureRace*>(current());

  AwayFor(200);
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::OfflineEarningsForm)) << "not over the race";
  now += 3000;
  ASSERT_TRUE(RunUntil([&] { return race->IsRaceEvaluation(); }, 60 * 120));
  game::MatchEvaluationForm* results = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    results = game::UIUtility::GetUIForm<game::MatchEvaluationForm>(game::UIFormId::MatchEvaluationForm);
    return results && game::UIUtility::IsUIFormOpen(game::UIFormId::MatchEvaluationForm) && !results->IsPresenting() &&
           results->CollectButton() && results->CollectButton()->Interactable();
  }, 1200));
  Tap(Centre(*results->CollectButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  ASSERT_TRUE(RunUntil(garageLoaded, 1200));
  CloseNotices();  // a level the race brought is noticed first
  ASSERT_TRUE(RunUntil([&] { return Offer() != nullptr; }, 120));
  EXPECT_EQ(Offer()->Reward(), PerSecond() * 200);
  TapButton(*Offer()->CloseButton());
  CloseNotices();
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::OfflineEarningsForm)) << "offered once";
}

TEST_F(OfflineEarningScenario, AnOfferClosedByAnythingButItsButtonsStillPays) {
  StartAway(kNow - 500);
  ASSERT_NE(Offer(), nullptr);
  const BigInteger reward = Offer()->Reward();
  const BigInteger before = Data().Coins();
  game::UIUtility::CloseUIForm(game::UIFormId::OfflineEarningsForm);
  Frames(2);
  EXPECT_EQ(Data().Coins() - before, reward);
}

}  // namespace
}  // namespace garage_test
