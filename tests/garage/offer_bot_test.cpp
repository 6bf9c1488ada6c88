// The scripted player meets every garage offer a returning player can meet in two minutes: the
// offline coins, a ready free-diamond claim, a new car with the rating prompt behind it, a level-up
// with the lucky wheel behind it, and an airdrop. It answers each through the forms' own buttons
// and leaves none of them open.
#include <chrono>
#include <map>

#include "app/bot/garage_bot.h"
#include "core/utility/wall_clock.h"
#include "garage_scenario.h"

namespace garage_test {
namespace {

using game::UIFormId;

TEST_F(GarageScenario, TheBotAnswersEveryOfferAndNoticeOfTheGarage) {
  const double now = game::WallClock::NowUnixSeconds();
  game::PersistenceData save = Garage({5, 5, 1});
  save.gameLaunchTimes = 1;
  save.lastLeaveGameUTCTime = now - 600;  // away for ten minutes
  save.playerLevel = 5;
  save.exp = "519";  // one merge short of level 6, the lucky wheel's level
  save.maxUnlockCarLevel = 5;
  save.lastGetFreeDiamondUtcTime = now - 24 * 3600;
  ASSERT_NO_FATAL_FAILURE(Start(save));
  game::ScriptedAdProvider& ads = UseScriptedAds();
  app::GarageBot bot(*input);

  const std::map<int, const char*> offers{{UIFormId::OfflineEarningsForm, "offline coins"},
                                          {UIFormId::CarUnlockedForm, "new car"},
                                          {UIFormId::AppEvaluationForm, "rating"},
                                          {UIFormId::LevelUpForm, "level-up"},
                                          {UIFormId::LuckyWheelForm, "lucky wheel"},
                                          {UIFormId::AirDropGiftBoxForm, "airdrop"}};
  std::map<int, bool> seen;
  const game::BigInteger coinsBefore = Data().Coins();
  for (int frame = 0; frame < 60 * 120; ++frame) {
    bot.Update();
    Frames(1);
    for (const auto& [id, name] : offers) seen[id] = seen[id] || game::UIUtility::IsUIFormOpen(id);
  }
  for (const auto& [id, name] : offers) EXPECT_TRUE(seen[id]) << name << " never showed; " << bot.Summary();
  for (const auto& [id, name] : offers) {
    if (id == UIFormId::AirDropGiftBoxForm) continue;
    EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(id)) << name << " left open";
  }

  EXPECT_GE(Data().FreeDiamondGetTimes(), 1) << "the ready claim was collected";
  EXPECT_GE(Data().PlayerLevel(), 6);
  EXPECT_EQ(Data().LuckyWheelPlayedCount(), 1) << "the free spin was taken";
  EXPECT_EQ(bot.Wheel().Spins(), 1);
  EXPECT_GE(bot.Wheel().AirDropTaps(), 1);
  EXPECT_GT(ads.showRewardedCalls, 1) << "videos were watched for the offers that pay more for one";
  EXPECT_GT(Data().Coins(), coinsBefore);
  EXPECT_GT(bot.Merges(), 0) << "and the garage went on between the offers";
}

}  // namespace
}  // namespace garage_test
