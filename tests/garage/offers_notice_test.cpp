// The garage's notices in the order a player meets them: a new car (shown at the next start if the
// game closed before it), then the rating prompt at car level 6; a level-up with its reward (credited when won, whether or not the garage shows
// it), then the lucky wheel at its level.
#include <optional>
#include <utility>
#include <vector>

#include "core/events/player_level_up_event_args.h"
#include "core/events/ui_form_opened_event_args.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "data/table/level_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/offers/car_unlocked_form.h"
#include "garage/offers/level_up_form.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::BigInteger;
using game::UIFormId;
using game::UIUtility;

class NoticeScenario : public GarageScenario {
 protected:
  void TapButton(engine::Button& b) { Tap(Centre(*b.GetGameObject().GetTransformAs<engine::RectTransform>())); }
  game::LevelUpForm* LevelUp() { return UIUtility::GetUIForm<game::LevelUpForm>(UIFormId::LevelUpForm); }
  game::CarUnlockedForm* Unlocked() { return UIUtility::GetUIForm<game::CarUnlockedForm>(UIFormId::CarUnlockedForm); }
  /** Notes the level of every "new car" notice that opens from now on. */
  void RecordUnlockNotices() {
    recordedIds.push_back(game::UIFormOpenedEventArgs::EventId);
    game::GameEvents::Subscribe(game::UIFormOpenedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      const auto* opened = game::EventAs<game::UIFormOpenedEventArgs>(e);
      if (opened && opened->FormId() == UIFormId::CarUnlockedForm) noticeLevels.push_back(Unlocked()->Level());
    });
  }
  /** Closes the game as a player would and starts it again on what it saved, or on another save. */
  void Restart(const char* entrance, std::optional<game::PersistenceData> save = std::nullopt) {
    game->Shutdown();
    game.reset();
    noticeLevels.clear();
    game::testing::GameStart start;
    start.entrance = entrance;
    start.seed = 3;
    start.save = std::move(save);
    ASSERT_NO_FATAL_FAILURE(StartGame(start));
    RecordUnlockNotices();
  }
  std::vector<int> noticeLevels;

  void LevelUpTo(int level) {
    game::GameEvents::FireNow(this, game::PlayerLevelUpEventArgs::Create(level, 0));
    ASSERT_TRUE(RunUntil([&] { return LevelUp() != nullptr; }, 60));
    Seconds(0.5f);
  }
};

TEST_F(NoticeScenario, ANewCarShowsItsNoticeAndCarLevelSixThenAsksForARating) {
  game::PersistenceData save = Garage({5, 5});
  save.maxUnlockCarLevel = 5;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  Drag(SlotPoint(0), SlotPoint(1));
  ASSERT_TRUE(RunUntil([&] { return Unlocked() != nullptr; }, 120));
  EXPECT_EQ(Unlocked()->Level(), 6);
  EXPECT_FALSE(UIUtility::IsUIFormOpenOrOpening(UIFormId::AppEvaluationForm)) << "the rating waits for the notice";
  Seconds(0.8f);
  const auto [speed, acceleration] = game::VehicleEconomy::GetCarStatRatios(6);
  EXPECT_NEAR(Unlocked()->NewSpeedBar()->FillAmount(), speed, 1e-4);
  EXPECT_NEAR(Unlocked()->NewAccelerationBar()->FillAmount(), acceleration, 1e-4);
  EXPECT_NEAR(Unlocked()->OldSpeedBar()->FillAmount(), game::VehicleEconomy::GetCarStatRatios(5).first, 1e-4);
  TapButton(*Unlocked()->SelectButton());
  EXPECT_TRUE(RunUntil([] { return UIUtility::IsUIFormOpen(UIFormId::AppEvaluationForm); }, 60));
  EXPECT_EQ(Unlocked(), nullptr);
}

// The record holds the merged car from the drop on, and its notice with it: a game closed before
// the notice appeared shows it on the next start, once, and a career whose cars were all announced
// (an older save, which does not say so) shows none.
TEST_F(NoticeScenario, ANewCarsNoticeMissedByClosingTheGameShowsOnceOnTheNextStart) {
  game::PersistenceData save = Garage({2, 2});
  save.maxUnlockCarLevel = 2;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  // The drop, and the game closed in the frame the merge is accepted.
  const engine::Vector2 from = SlotPoint(0), to = SlotPoint(1);
  std::vector<std::vector<engine::PointerInput>> frames{{{0, engine::PointerPhase::Down, from}}};
  for (int k = 1; k <= 6; ++k) frames.push_back({{0, engine::PointerPhase::Move, from + (to - from) * (k / 6.0f)}});
  frames.push_back({{0, engine::PointerPhase::Up, to}});
  input->PushFrames(frames);
  Frames(static_cast<int>(frames.size()));
  ASSERT_EQ(Stored(1), 3);
  ASSERT_EQ(Slot(1).Status(), game::CarMergeSlotStatus::Merging);
  ASSERT_FALSE(UIUtility::IsUIFormOpen(UIFormId::CarUnlockedForm));
  // The whole start, loading screen and all: the notice waits until the garage is on screen.
  ASSERT_NO_FATAL_FAILURE(Restart("ProcedureLaunch"));
  ASSERT_TRUE(RunUntil([&] { return Unlocked() != nullptr; }, 1200));
  EXPECT_FALSE(UIUtility::IsUIFormOpen(UIFormId::LoadingForm));
  EXPECT_EQ(Unlocked()->Level(), 3);
  TapButton(*Unlocked()->SelectButton());
  Seconds(3);
  EXPECT_EQ(noticeLevels, (std::vector<int>{3}));

  ASSERT_NO_FATAL_FAILURE(Restart("ProcedureMergeTest"));
  Seconds(3);
  EXPECT_TRUE(noticeLevels.empty()) << "shown once is shown";

  // 0 is what a save from before the notices were noted reads as; a record far behind its highest
  // car announces only that one.
  for (const auto& [shown, expected] : {std::pair{0, std::vector<int>{}}, std::pair{2, std::vector<int>{5}}}) {
    SCOPED_TRACE(shown);
    game::PersistenceData later = Garage({5, 5});
    later.maxUnlockCarLevel = 5;
    later.unlockNoticeShownCarLevel = shown;
    ASSERT_NO_FATAL_FAILURE(Restart("ProcedureMergeTest", later));
    ASSERT_TRUE(RunUntil([&] { return Form() != nullptr; }));
    Seconds(1);
    CloseNotices();
    Seconds(2);
    EXPECT_EQ(noticeLevels, expected);
    EXPECT_EQ(Data().Data().unlockNoticeShownCarLevel, 5);
  }
}

TEST_F(NoticeScenario, ALevelUpPaysItsRewardOnceAndThreeTimesForAnAdvertisement) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  game::ScriptedAdProvider& ads = UseScriptedAds();
  LevelUpTo(2);
  const game::LevelRow& row = *game::LevelTable::Find(2);
  const BigInteger coins = game::BigNumberUtility::ParseBigInteger(row.coinReward);
  EXPECT_EQ(LevelUp()->LevelText()->GetText(), "2");
  EXPECT_EQ(LevelUp()->CoinEarningCountText()->GetText(), game::BigNumberUtility::FormatBigInteger(coins));
  EXPECT_EQ(LevelUp()->WatchAdCoinEarningCountText()->GetText(), game::BigNumberUtility::FormatBigInteger(coins * 3));

  // A failed advertisement leaves the notice; a watched one pays three times.
  Seconds(1.2f);
  ads.Script().rewardedShow = game::AdShowOutcome::Fail;
  TapButton(*LevelUp()->WatchAdButton());
  Frames(5);
  ASSERT_NE(LevelUp(), nullptr);
  ads.Script().rewardedShow = game::AdShowOutcome::Complete;
  Seconds(1.2f);
  const BigInteger before = Data().Coins();
  const int diamondsBefore = Data().Diamonds();
  TapButton(*LevelUp()->WatchAdButton());
  Frames(5);
  EXPECT_EQ(LevelUp(), nullptr);
  EXPECT_EQ(Data().Coins() - before, coins * 3);
  EXPECT_EQ(Data().Diamonds() - diamondsBefore, row.diamondReward * 3);
}

// Levels 1 and 2 pay at once; from level 3 on an interstitial that can show comes first, and the
// reward is paid only once it has closed (here it never ends by itself and times out).
TEST_F(NoticeScenario, FromLevelThreeAnInterstitialComesBeforeTheLevelUpReward) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({})));  // no car earns meanwhile
  game::ScriptedAdProvider& ads = UseScriptedAds();
  game::AdSystem::Get()->SetShowTimeoutSeconds(5);
  Seconds(61);  // past the interstitial cool-down after the start
  ASSERT_TRUE(game::AdSystem::Get()->CanShowInterstitial());
  for (int level : {1, 2}) {
    LevelUpTo(level);
    const BigInteger before = Data().Coins();
    TapButton(*LevelUp()->CloseButton());
    EXPECT_EQ(LevelUp(), nullptr) << "level " << level;
    EXPECT_EQ(Data().Coins() - before, game::BigNumberUtility::ParseBigInteger(game::LevelTable::Find(level)->coinReward));
  }
  EXPECT_EQ(ads.showInterstitialCalls, 0);

  LevelUpTo(3);
  const game::LevelRow& row = *game::LevelTable::Find(3);
  ads.Script().interstitialShow = game::AdShowOutcome::NeverEnd;
  const BigInteger before = Data().Coins();
  const int diamondsBefore = Data().Diamonds();
  TapButton(*LevelUp()->CloseButton());
  EXPECT_EQ(ads.showInterstitialCalls, 1);
  ASSERT_NE(LevelUp(), nullptr) << "the notice waits for the interstitial";
  EXPECT_EQ(Data().Coins(), before);
  TapButton(*LevelUp()->CloseButton());  // a second tap under it changes nothing
  EXPECT_EQ(ads.showInterstitialCalls, 1);
  Seconds(5.5f);
  EXPECT_EQ(LevelUp(), nullptr);
  EXPECT_EQ(Data().Coins() - before, game::BigNumberUtility::ParseBigInteger(row.coinReward));
  EXPECT_EQ(Data().Diamonds() - diamondsBefore, row.diamondReward);
}

TEST_F(NoticeScenario, ALevelUpClosedByARaceOrCollectedWithoutTheGarageStillPays) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  LevelUpTo(2);
  const game::LevelRow& row = *game::LevelTable::Find(2);
  const BigInteger coins = game::BigNumberUtility::ParseBigInteger(row.coinReward);
  BigInteger before = Data().Coins();
  UIUtility::CloseUIForm(UIFormId::LevelUpForm);
  Frames(2);
  EXPECT_EQ(Data().Coins() - before, coins);

  LevelUpTo(2);
  UIUtility::CloseUIForm(UIFormId::CarMergeMainForm);
  Frames(3);
  before = Data().Coins();
  const int diamondsBefore = Data().Diamonds();
  TapButton(*LevelUp()->CloseButton());
  EXPECT_EQ(LevelUp(), nullptr);
  EXPECT_EQ(Data().Coins() - before, coins);
  EXPECT_EQ(Data().Diamonds() - diamondsBefore, row.diamondReward);
}

TEST_F(NoticeScenario, TheLuckyWheelLevelShowsTheLevelUpFirstThenTheWheel) {
  ASSERT_NO_FATAL_FAILURE(Start(Garage({1})));
  const int wheelLevel = game::SettingRegistry::GameSetting()->LuckyWheelActivePlayerLevel();
  LevelUpTo(wheelLevel);
  // The level-up heads the queue and the wheel waits behind it.
  EXPECT_EQ(game::UIFormSystem::Get()->QueuedCount(), 2u);
  EXPECT_FALSE(UIUtility::IsUIFormOpenOrOpening(UIFormId::LuckyWheelForm));
  TapButton(*LevelUp()->CloseButton());
  Frames(30);
  EXPECT_EQ(LevelUp(), nullptr);
  // The wheel had its turn: open, or (where its form is missing) given up, so nothing blocks.
  const bool wheelOpen = UIUtility::IsUIFormOpen(UIFormId::LuckyWheelForm);
  EXPECT_EQ(game::UIFormSystem::Get()->QueuedCount(), wheelOpen ? 1u : 0u);
}

}  // namespace
}  // namespace garage_test
