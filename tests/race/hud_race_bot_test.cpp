// The scripted player in a race: it steers through the joystick's pointer samples and takes the
// results' reward, through the advertisement every other race.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/bot/race_bot.h"
#include "engine/app/application.h"
#include "engine/ui/ui_event_system.h"
#include "core/settings/advertisement_setting.h"
#include "race/hud/control_form.h"
#include "race/hud/match_evaluation_form.h"
#include "services/ads/ad_system.h"
#include "services/ads/scripted_ad_provider.h"
#include "tests/race/hud_fixture.h"

namespace game::testing {
namespace {

// Lets the scripted player act on real forms, its only way in being the fixture's input, and reads
// back what the joystick and the results form made of it. The bot is updated before each step, so
// the step sees the pointer state it has just set. It lives as long as the fixture, and its
// counters add up over the races of a test.
class RaceBotTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(CopyShippedForm("ControlForm"));
    ASSERT_NO_FATAL_FAILURE(CopyShippedForm("MatchEvaluationForm"));
    ASSERT_NO_FATAL_FAILURE(CopyShipped("UI/Item/RankEntry.prefab"));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      bot.Update();
      Step();
    }
  }
  app::RaceBot bot{platform.input};
};

TEST_F(RaceBotTest, TheBotWeavesWithTheJoystickAndLetsGoWhenTheRaceEnds) {
  UIUtility::OpenUIForm(UIFormId::ControlForm);
  Frames(200);
  ASSERT_FALSE(sticks.empty());
  // Finds the furthest left and furthest right samples. Requiring one below -0.3 and one above 0.3
  // proves that the bot steers to both sides, which an average near zero would not show.
  const auto [left, right] = std::minmax_element(sticks.begin(), sticks.end(),
                                                 [](engine::Vector2 a, engine::Vector2 b) { return a.x < b.x; });
  EXPECT_LT(left->x, -0.3f);
  EXPECT_GT(right->x, 0.3f);
  EXPECT_LE(right->x, 1.0f);
  UIUtility::CloseUIForm(UIFormId::ControlForm);
  Frames(3);
  EXPECT_FALSE(engine::UIEventSystem::Get().IsPointerPressed(app::RaceBot::FingerId));
  EXPECT_EQ(bot.RacesSteered(), 1);
}

TEST_F(RaceBotTest, TheBotTouchesTheJoystickOnlyOnceTheLoadingScreenIsGoneAndAgainWhenATouchWentAstray) {
  ASSERT_NO_FATAL_FAILURE(CopyShippedForm("LoadingForm"));
  UIUtility::OpenUIForm(UIFormId::LoadingForm);
  UIUtility::OpenUIForm(UIFormId::ControlForm);
  Frames(30);
  // The form is already open behind the loading screen, so an untouched joystick here means the
  // bot held back, not that it had nothing to press.
  auto* control = UIUtility::GetUIForm<ControlForm>(UIFormId::ControlForm);
  ASSERT_NE(control, nullptr);
  EXPECT_FALSE(control->JoystickShown()) << "no touch over the loading screen";
  EXPECT_FALSE(engine::UIEventSystem::Get().IsPointerPressed(app::RaceBot::FingerId));
  UIUtility::CloseUIForm(UIFormId::LoadingForm);
  Frames(5);
  EXPECT_TRUE(control->JoystickShown());
  // The finger's lift is lost (the window lost the focus): the joystick lets go, the bot touches again.
  engine::Application::NotifyFocus(false);
  engine::Application::NotifyFocus(true);
  // Drops the pointer on the event system's side without the bot lifting its finger, so the bot
  // has to notice by itself that its touch no longer counts.
  engine::UIEventSystem::Get().ReleaseAllPointers();
  Frames(30);
  EXPECT_TRUE(control->JoystickShown());
  EXPECT_EQ(bot.RacesSteered(), 1) << "one race, however many touches";
}

TEST_F(RaceBotTest, TheBotTakesTheRewardAndEveryOtherRaceThroughAnAdvertisement) {
  const std::string json = R"({"androidApplKey": "k", "iosAppKey": "k"})";
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  SettingRegistry::SetAdvertisementSetting(ReadSettingAsset<AdvertisementSetting>(bytes, "Setting/AdvertisementSetting.asset"));
  SystemEntry::AddSystem(std::make_unique<AdSystem>(std::make_unique<ScriptedAdProvider>(AdScript::Instant())));
  std::vector<bool> byAd;
  for (int race = 0; race < 2; ++race) {
    auto data = std::make_shared<MatchEvaluationData>();
    // Collecting closes the form from inside the callback, so the bot's next update may find no
    // form left to read the outcome from.
    data->onCollected = [&](const mpz_class&, bool ad) {
      byAd.push_back(ad);
      UIUtility::CloseUIForm(UIFormId::MatchEvaluationForm);
    };
    UIUtility::OpenUIForm(UIFormId::MatchEvaluationForm, {}, data);
    // Ends as soon as this race has its entry, for example at two entries when race is 1, and
    // gives up after 900 frames if no reward comes.
    for (int i = 0; i < 900 && byAd.size() < static_cast<std::size_t>(race + 1); ++i) {
      Frames(1);
      // Pressed is not finished: the race counts once its coins have landed.
      if (byAd.size() < static_cast<std::size_t>(race + 1)) {
        EXPECT_EQ(bot.RacesFinished(), race);
      }
    }
    // The form closed in the frame the coins landed: the race counts all the same.
    EXPECT_EQ(bot.RacesFinished(), race + 1);
    // Two more frames with the form gone show that the same race is not counted twice.
    Frames(2);
    EXPECT_EQ(bot.RacesFinished(), race + 1);
  }
  EXPECT_EQ(bot.Totals(), "races 2, best place -, cars broken 0") << "no placing in this fixture";
  SettingRegistry::SetAdvertisementSetting(nullptr);
  // The first race is collected plainly and the second through the advertisement, hence two
  // rewards of which one is by ad.
  EXPECT_EQ(byAd, (std::vector<bool>{false, true}));
  EXPECT_EQ(bot.RewardsTaken(), 2);
  EXPECT_EQ(bot.RewardsByAd(), 1);
}

}  // namespace
}  // namespace game::testing
