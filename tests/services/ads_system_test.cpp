// AdSystem over the scripted provider, in a small world with the form system, the player's record
// and the black form that blocks input during an advertisement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/ad_shown_event_args.h"
#include "core/events/game_events.h"
#include "core/settings/advertisement_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "services/ads/ad_provider_factory.h"
#include "services/ads/ad_system.h"
#include "services/ads/desktop_ad_provider.h"
#include "services/ads/scripted_ad_provider.h"
#include "tests/meta/menu_fixture.h"

namespace game::testing {
namespace {

// AdSystem owns the reporter, so the names go into a vector the fixture holds by reference, where
// the test can read them; that vector must outlive the reporter.
class RecordingReporter final : public IAdEventReporter {
 public:
  explicit RecordingReporter(std::vector<std::string>& names) : names(names) {}
  void Report(std::string_view eventName) override { names.emplace_back(eventName); }
  std::vector<std::string>& names;
};

// Builds the setting through the JSON reader. The plain key goes into the Android field and a copy
// ending in "-ios" into the other, so a test can tell which one was picked.
std::shared_ptr<AdvertisementSetting> SettingWithKeys(const std::string& key, float coolDown = 60) {
  std::string json = R"({"iosAppKey": ")" + key + R"(-ios", "androidApplKey": ")" + key +
                     R"(", "interstitialAdCoolDownSeconds": )" + std::to_string(coolDown) + "}";
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  return ReadSettingAsset<AdvertisementSetting>(bytes, "Setting/AdvertisementSetting.asset");
}

// Gives the tests a scripted provider whose outcomes they choose and whose call counters they
// read, so they can tell what AdSystem asked for from what it merely answered itself.
class AdSystemTest : public MenuFixture {
 protected:
  void TearDown() override {
    // The setting registry is static, so a setting left here would reach the next test.
    SettingRegistry::SetAdvertisementSetting(nullptr);
    MenuFixture::TearDown();
  }

  /** Adds the system with a scripted provider; the script may still be changed afterwards. */
  void StartAds(AdScript script = AdScript::Instant()) {
    auto owned = std::make_unique<ScriptedAdProvider>(script);
    provider = owned.get();
    // Both objects now belong to AdSystem; the test keeps the borrowed provider pointer and the
    // reports vector.
    SystemEntry::AddSystem(std::make_unique<AdSystem>(std::move(owned), std::make_unique<RecordingReporter>(reports)));
    Step();
    ads = AdSystem::Get();
    ASSERT_NE(ads, nullptr);
  }
  /** Runs frames of a quarter second until the game clock has passed the given unscaled time. */
  void RunUntilTime(double seconds) {
    while (engine::Time::UnscaledTime() < seconds) loop->Step(0.25f);
  }

  ScriptedAdProvider* provider = nullptr;
  AdSystem* ads = nullptr;
  std::vector<std::string> reports;
};

// The first three fields after the name script the provider and state the expected answer: outcome
// and closeBeforeReward go in, rewarded must come out.
struct RewardedCase {
  const char* name;
  AdShowOutcome outcome;
  bool closeBeforeReward;
  bool rewarded;
};

// All four cases run through the same AdSystem, so each also shows that the show before it left
// nothing behind that blocks the next one.
TEST_F(AdSystemTest, EveryRewardedShowEndsInOneCallbackAndReleasesInputAndAudio) {
  const RewardedCase cases[] = {
      {"played to the end", AdShowOutcome::Complete, false, true},
      {"closed before the reward arrived", AdShowOutcome::Complete, true, false},
      {"closed without reward", AdShowOutcome::CloseWithoutReward, false, false},
      {"failed to show", AdShowOutcome::Fail, false, false},
  };
  StartAds();
  for (const RewardedCase& c : cases) {
    SCOPED_TRACE(c.name);
    provider->Script().rewardedShow = c.outcome;
    // Both script fields are written on every pass, otherwise the early close of the second case
    // would leak into the third.
    provider->Script().closeBeforeReward = c.closeBeforeReward;
    ASSERT_TRUE(ads->IsRewardedVideoReady());
    std::vector<bool> calls;
    ads->ShowRewardedVideo([&](bool rewarded) { calls.push_back(rewarded); });
    // Input and audio are checked before any frame runs: the show call itself must block them, not
    // a later update.
    EXPECT_TRUE(InputBlocked());
    EXPECT_TRUE(engine::AudioListener::Pause());
    Step(5);
    // A size of one after five frames rules out both a lost callback and a second one, such as a
    // close reported after the reward.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], c.rewarded);
    EXPECT_FALSE(InputBlocked());
    EXPECT_FALSE(engine::AudioListener::Pause());
    EXPECT_FALSE(ads->IsShowing());
  }
}

TEST_F(AdSystemTest, AVideoThatIsNotAvailableIsRefusedAtOnceWithoutReward) {
  StartAds(AdScript::Off());
  EXPECT_FALSE(ads->IsRewardedVideoReady());
  std::vector<bool> calls;
  ads->ShowRewardedVideo([&](bool rewarded) { calls.push_back(rewarded); });
  // No frame has run since the request, so the refusal is delivered inside the call; the counter
  // below shows that the provider was not even asked.
  EXPECT_EQ(calls, std::vector<bool>{false});
  EXPECT_EQ(provider->showRewardedCalls, 0);
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(engine::AudioListener::Pause());
}

TEST_F(AdSystemTest, AShowTheProviderNeverEndsTimesOutAsFailed) {
  AdScript script;
  script.rewardedShow = AdShowOutcome::NeverEnd;
  StartAds(script);
  // The short limit has to be set before the show. With frames of 1/60 s, the first 60 are 1 s,
  // inside the limit, and 130 are about 2.2 s, past it.
  ads->SetShowTimeoutSeconds(2);
  int calls = 0;
  // Starts as true so that the false expected below can only have come from the callback.
  bool result = true;
  ads->ShowRewardedVideo([&](bool rewarded) {
    ++calls;
    result = rewarded;
  });
  Step(60);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(InputBlocked());
  Step(70);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(result);
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(engine::AudioListener::Pause());
}

// The clock is unscaled time since start-up. The test asks at 10 s, inside the first cool-down,
// shows one at 100 s, and then measures the second cool-down from that close.
TEST_F(AdSystemTest, InterstitialsWaitForTheCoolDownAfterStartAndAfterEachClose) {
  SettingRegistry::SetAdvertisementSetting(SettingWithKeys("k", 60));
  StartAds();
  RunUntilTime(10);
  EXPECT_EQ(provider->loadInterstitialCalls, 1) << "the first request goes out 2 s after start";
  EXPECT_TRUE(provider->IsInterstitialReady());
  EXPECT_FALSE(ads->CanShowInterstitial()) << "nothing in the first 60 s";
  int early = 0;
  ads->ShowInterstitial([&] { ++early; });
  EXPECT_EQ(early, 1) << "a refused show still ends in its one callback";
  EXPECT_EQ(provider->showInterstitialCalls, 0);

  RunUntilTime(100);
  ASSERT_TRUE(ads->CanShowInterstitial());
  int done = 0;
  ads->ShowInterstitial([&] { ++done; });
  EXPECT_TRUE(InputBlocked());
  Step(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(InputBlocked());
  EXPECT_EQ(ads->InterstitialsShown(), 1);
  // The list holds one show's worth of names, so the refused attempt at 10 s reported nothing.
  EXPECT_EQ(reports, (std::vector<std::string>{"WebAdShow", "WebAdPlay", "WebAdClose"}));
  // Taken up to three frames after the actual close, a shift of about 0.05 s that the margins
  // below absorb.
  double closedAt = engine::Time::UnscaledTime();

  RunUntilTime(closedAt + 30);
  EXPECT_TRUE(provider->IsInterstitialReady()) << "the next one was loaded after the close";
  EXPECT_FALSE(ads->CanShowInterstitial());
  // RunUntilTime can overshoot by one quarter-second frame, so a target of 59.5 ends below 59.75
  // and does not cross the 60 s limit by accident.
  RunUntilTime(closedAt + 59.5);
  EXPECT_FALSE(ads->CanShowInterstitial());
  RunUntilTime(closedAt + 60.1);
  EXPECT_TRUE(ads->CanShowInterstitial());
}

TEST_F(AdSystemTest, AShownInterstitialIsAnnouncedWithItsCount) {
  // A cool-down of zero leaves loading as the one thing to wait for.
  SettingRegistry::SetAdvertisementSetting(SettingWithKeys("k", 0));
  // Minus one marks that no event came, which a count of zero could not.
  int announced = -1;
  GameEvents::Subscribe(AdShownEventArgs::EventId, this, [&](const void*, const framework::GameEventArgs& e) {
    if (auto* shown = EventAs<AdShownEventArgs>(e)) announced = shown->AdCount();
  });
  StartAds();
  ASSERT_TRUE(StepUntil([&] { return ads->CanShowInterstitial(); }, 300));
  // An empty callback is accepted; the show runs and is announced all the same.
  ads->ShowInterstitial({});
  Step(3);
  EXPECT_EQ(announced, 1);
  // The handler writes to a local of this test, so its subscription has to end before that local
  // goes out of scope.
  GameEvents::Unsubscribe(AdShownEventArgs::EventId, this);
}

// The failure arrives after the show was accepted, so input and audio are already held and must be
// given back on this path too.
TEST_F(AdSystemTest, AFailedInterstitialReleasesInputAndRetriesWithBackOff) {
  SettingRegistry::SetAdvertisementSetting(SettingWithKeys("k", 0));
  AdScript script;
  script.interstitialShow = AdShowOutcome::Fail;
  StartAds(script);
  ASSERT_TRUE(StepUntil([&] { return ads->CanShowInterstitial(); }, 300));
  int done = 0;
  ads->ShowInterstitial([&] { ++done; });
  EXPECT_TRUE(InputBlocked());
  EXPECT_TRUE(engine::AudioListener::Pause());
  Step(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(engine::AudioListener::Pause());
  // One failure is counted and the timer is armed again, so another load will follow; the report
  // list stops at the show because the advertisement neither played nor closed.
  EXPECT_EQ(ads->InterstitialTimer().FailureCount(), 1);
  EXPECT_TRUE(ads->InterstitialTimer().Armed());
  EXPECT_EQ(reports, std::vector<std::string>{"WebAdShow"});
}

// The first request follows the initial 2 s wait. Its failure raises the count to 1, which makes
// the next delay 4 s, and two more failures give 8 and 16.
TEST_F(AdSystemTest, BannerLoadFailuresBackOffAndASuccessResetsTheCount) {
  AdScript script;
  script.bannerLoad = AdLoadOutcome::Fail;
  StartAds(script);
  std::vector<float> delays;
  int seenCalls = 0;
  // A request and its failure fall in one frame: the timer is re-armed by the end of it.
  while (delays.size() < 3) {
    loop->Step(0.25f);
    // A changed call counter marks the frame of a request; Remaining() read then is the full new
    // delay, before any tick has reduced it.
    if (provider->loadBannerCalls == seenCalls) continue;
    seenCalls = provider->loadBannerCalls;
    delays.push_back(ads->BannerTimer().Remaining());
  }
  EXPECT_EQ(delays, (std::vector<float>{4, 8, 16}));

  provider->Script().bannerLoad = AdLoadOutcome::Succeed;
  // The timer is still waiting out its 16 s here, about 960 frames of 1/60 s, so the limit of 2000
  // leaves room for the retry that succeeds.
  ASSERT_TRUE(StepUntil([&] { return provider->BannerShown(); }, 2000));
  EXPECT_EQ(ads->BannerTimer().FailureCount(), 0);
}

TEST_F(AdSystemTest, WithAdvertisementsRemovedNoInterstitialShowsAndALoadedBannerIsDestroyed) {
  // Set before the system starts, so that not even the first requests go out.
  GameDataSystem::Get()->SetIsAdsRemoved(true);
  SettingRegistry::SetAdvertisementSetting(SettingWithKeys("k", 0));
  StartAds();
  RunUntilTime(10);
  EXPECT_EQ(provider->loadBannerCalls, 0);
  EXPECT_EQ(provider->loadInterstitialCalls, 0);
  // A banner and an interstitial that were still on their way arrive anyway.
  provider->LoadBanner();
  // These loads are called on the provider directly, past AdSystem, to imitate requests made
  // before the purchase took effect.
  provider->LoadInterstitial();
  Step(2);
  EXPECT_FALSE(provider->BannerShown());
  EXPECT_EQ(provider->destroyBannerCalls, 1);
  EXPECT_TRUE(provider->IsInterstitialReady());
  // The interstitial is loaded and the cool-down is zero, so the removal flag is what refuses it.
  EXPECT_FALSE(ads->CanShowInterstitial());
  EXPECT_TRUE(ads->IsRewardedVideoReady()) << "rewarded videos stay";
}

TEST_F(AdSystemTest, TheApplicationKeyReachesTheProviderButNoLog) {
  SettingRegistry::SetAdvertisementSetting(SettingWithKeys("TY-SECRET-4711"));
  std::vector<std::string> lines;
  // Installed before the system starts, so that lines logged during start-up are captured too.
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  StartAds();
  // Logs the key object on purpose: formatting it must not print the key, while Reveal() below
  // still returns it.
  engine::Log::Info("the setting is {0}", SettingRegistry::AdvertisementSetting()->AppKey());
  RunUntilTime(5);
  // The sink refers to the local vector, so it is taken out before that vector goes away.
  engine::Log::SetSink({});
  EXPECT_EQ(provider->AppKey().Reveal(), "TY-SECRET-4711");
  EXPECT_EQ(provider->validateCalls, 1);
  // With no lines captured the loop below would pass without checking anything.
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) EXPECT_EQ(line.find("TY-SECRET"), std::string::npos) << line;
}

TEST_F(AdSystemTest, FocusChangesReachTheProviderAsPauseAndResume) {
  StartAds();
  engine::Application::NotifyFocus(false);
  engine::Application::NotifyFocus(true);
  // The provider receives the opposite of the focus flag: losing focus is pause = true, gaining it
  // is false.
  EXPECT_EQ(provider->pauseCalls, (std::vector<bool>{true, false}));
}

// An empty mode gives the desktop provider. The two scripted modes are told apart by availability
// straight after Init, with no frames run, and an unknown word throws instead of falling back to a
// default.
TEST(AdProviderFactory, PicksTheProviderFromTheCommandLineMode) {
  EXPECT_NE(dynamic_cast<DesktopAdProvider*>(CreateAdProvider("").get()), nullptr);
  auto instant = CreateAdProvider("instant");
  instant->Init(framework::Secret("k"));
  EXPECT_TRUE(instant->IsRewardedVideoAvailable());
  auto off = CreateAdProvider("off");
  off->Init(framework::Secret("k"));
  EXPECT_FALSE(off->IsRewardedVideoAvailable());
  EXPECT_THROW(CreateAdProvider("sometimes"), std::invalid_argument);
}

}  // namespace
}  // namespace game::testing
