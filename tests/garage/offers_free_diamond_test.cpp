// The free-diamond panel over real time: a claim that became ready while the game was closed
// reads "COLLECT" at launch, a tap credits its diamonds at once and starts the next wait, the
// last claim hides the panel, and a clock moved ten years never stretches a wait.
#include <chrono>

#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/utility/wall_clock.h"
#include "engine/app/application.h"
#include "engine/ui/text.h"
#include "garage/offers/free_diamond_reward_panel.h"
#include "garage/offers/free_diamond_system.h"
#include "clocked_garage_scenario.h"

namespace garage_test {
namespace {

class FreeDiamondScenario : public ClockedGarageScenario {
 protected:
  void StartWith(int claims, double lastClaim) {
    game::PersistenceData save = Garage({1});
    save.freeDiamondGetTimes = claims;
    save.lastGetFreeDiamondUtcTime = lastClaim;
    ASSERT_NO_FATAL_FAILURE(Start(save));
    Seconds(1.1f);
  }
  game::FreeDiamondRewardPanel& Panel() {
    return *Form()->GetGameObject().GetComponentInChildren<game::FreeDiamondRewardPanel>(true);
  }
  void TapPanel() { Tap(Centre(*Panel().GetGameObject().GetTransformAs<engine::RectTransform>())); }
  static int Wait(int claim) { return game::SettingRegistry::GameSetting()->GetFreeDiamondReward(claim).seconds; }
  static int Reward(int claim) { return game::SettingRegistry::GameSetting()->GetFreeDiamondReward(claim).diamonds; }

};

TEST_F(FreeDiamondScenario, AClaimReadyWhileClosedIsCollectedWithATapAndTheNextWaitStarts) {
  // An hour ago: longer than any wait of the settings.
  StartWith(0, kNow - 3600);
  ASSERT_LT(Wait(1), 3600);
  EXPECT_EQ(Panel().CountDownTimerText()->GetText(), "COLLECT");
  EXPECT_TRUE(Panel().IsPulsing());
  const int before = Data().Diamonds();
  TapPanel();
  // Credited at the tap; only the counter waits for the flying diamonds.
  EXPECT_EQ(Data().Diamonds() - before, Reward(1));
  EXPECT_EQ(Data().FreeDiamondGetTimes(), 1);
  EXPECT_DOUBLE_EQ(Data().LastGetFreeDiamondUtcTime(), kNow);
  EXPECT_FALSE(Panel().IsPulsing());
  EXPECT_EQ(Panel().CountDownTimerText()->GetText(), game::FreeDiamondRewardPanel::FormatRemaining(Wait(2)));
  // A tap before the time is up does nothing.
  TapPanel();
  EXPECT_EQ(Data().Diamonds() - before, Reward(1));
  // The wait runs in real frames.
  Seconds(Wait(2) + 1.5f);
  EXPECT_EQ(Panel().CountDownTimerText()->GetText(), "COLLECT");
}

// The game sent to the background (where it gets no frames) for longer than the wait: on its
// return the claim is ready, as a restart would find it; a clock set back meanwhile changes nothing.
TEST_F(FreeDiamondScenario, AWaitThatRanOutInTheBackgroundIsReadyWhenFocusReturns) {
  StartWith(0, kNow);
  const float waiting = game::FreeDiamondSystem::Get()->RemainingTime();
  ASSERT_GT(waiting, 10);
  engine::Application::NotifyFocus(false);
  now -= kTenYears;
  engine::Application::NotifyFocus(true);
  Frames(2);
  EXPECT_NEAR(game::FreeDiamondSystem::Get()->RemainingTime(), waiting, 0.5f);

  engine::Application::NotifyFocus(false);
  now = kNow + Wait(1) + 60;
  engine::Application::NotifyFocus(true);
  Seconds(1.1f);
  EXPECT_EQ(game::FreeDiamondSystem::Get()->RemainingTime(), 0);
  EXPECT_EQ(Panel().CountDownTimerText()->GetText(), "COLLECT");
  const int before = Data().Diamonds();
  TapPanel();
  EXPECT_EQ(Data().Diamonds() - before, Reward(1));
}

TEST_F(FreeDiamondScenario, TheLastClaimPaysAndHidesThePanel) {
  // The shipped settings allow ten claims, and their last entry covers the tenth.
  constexpr int total = 10;
  StartWith(total - 1, kNow - kTenYears);
  ASSERT_EQ(game::SettingRegistry::GameSetting()->FreeDiamondTotalGetCount(), total);
  ASSERT_TRUE(Panel().GetGameObject().ActiveSelf());
  const int before = Data().Diamonds();
  TapPanel();
  EXPECT_EQ(Data().Diamonds() - before, Reward(total));
  EXPECT_EQ(Data().FreeDiamondGetTimes(), total);
  EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());
}

TEST_F(FreeDiamondScenario, AClaimStoredInTheFutureWaitsOneIntervalFromNow) {
  StartWith(0, kNow + kTenYears);
  EXPECT_DOUBLE_EQ(Data().LastGetFreeDiamondUtcTime(), kNow);
  EXPECT_LE(game::FreeDiamondSystem::Get()->RemainingTime(), Wait(1));
  EXPECT_GT(game::FreeDiamondSystem::Get()->RemainingTime(), Wait(1) - 2);
}

TEST_F(FreeDiamondScenario, TheTimerReadsTheHoursOfTheDay) {
  EXPECT_EQ(game::FreeDiamondRewardPanel::FormatRemaining(25 * 3600 + 61), "01:01:01");
  EXPECT_EQ(game::FreeDiamondRewardPanel::FormatRemaining(0), "COLLECT");
}

}  // namespace
}  // namespace garage_test
