// The coins of a race: places gained within the opponents' count, combos with their multipliers,
// the running total told at most once a frame, and the fixed reward of the first race.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/ai_setting.h"
#include "race/events/combo_event_args.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/events/race_coin_changed_event_args.h"
#include "race/rewards/race_reward_system.h"
#include "tests/race/hud_fixture.h"

namespace game::testing {
namespace {

class RaceRewardSystemTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    const std::string json = R"({"aiCount": 5})";
    std::vector<std::uint8_t> bytes(json.begin(), json.end());
    SettingRegistry::SetFirstLevelAiSetting(ReadSettingAsset<AiSetting>(bytes, "Setting/FirstLevelAiSetting.asset"));
    standings.carCount = 6;  // the five opponents and the player
    GameEvents::Subscribe(RaceCoinChangedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
      if (const auto* changed = EventAs<RaceCoinChangedEventArgs>(e)) told.push_back(changed->Coins());
    });
  }
  void TearDown() override {
    GameEvents::Unsubscribe(RaceCoinChangedEventArgs::EventId, this);
    SettingRegistry::SetFirstLevelAiSetting(nullptr);
    HudFixture::TearDown();
  }
  RaceRewardSystem* Start() {
    SystemEntry::AddSystem(std::make_unique<RaceRewardSystem>());
    Step();
    return RaceRewardSystem::Get();
  }
  void Place(int p) { GameEvents::FireNow(this, LocalPlayerPlaceChangedEventArgs::Create(p)); }
  void Combo(int n) { GameEvents::FireNow(this, ComboEventArgs::Create(n, false)); }

  std::vector<mpz_class> told;
};

TEST_F(RaceRewardSystemTest, PlacesWithinTheOpponentsCountAndCombosAddUp) {
  SetGameSetting(R"({"comboCoinRewardMultipliers": [1, 2]})");
  GameDataSystem::Get()->IncreaseRaceLevel();
  RaceRewardSystem* rewards = Start();
  ASSERT_NE(rewards, nullptr);
  Place(6);  // behind all five opponents: nothing
  EXPECT_EQ(rewards->RaceCoins(), 0);
  Place(5);
  Place(4);
  EXPECT_EQ(rewards->RaceCoins(), 2 * 7);
  for (int n : {1, 2, 3}) Combo(n);  // multipliers 1, 2 and 1 past the list
  EXPECT_EQ(rewards->RaceCoins(), 2 * 7 + 100 * (1 + 2 + 1));
  EXPECT_EQ(rewards->Reward(), rewards->RaceCoins());
  Step(2);
  Deliver();
  ASSERT_EQ(told.size(), 1u) << "one notice for a frame of changes";
  EXPECT_EQ(told[0], 414);
  Step(3);
  Deliver();
  EXPECT_EQ(told.size(), 1u) << "and none without a change";
}

// The placing announces the place the player starts from when the race begins; in a field no
// larger than the paying places that is still no place gained.
TEST_F(RaceRewardSystemTest, TheStartingPlaceIsNoGain) {
  GameDataSystem::Get()->IncreaseRaceLevel();
  standings.carCount = 4;
  RaceRewardSystem* rewards = Start();
  ASSERT_NE(rewards, nullptr);
  Place(4);
  EXPECT_EQ(rewards->RaceCoins(), 0);
  Place(3);
  EXPECT_EQ(rewards->RaceCoins(), 7);
}

TEST_F(RaceRewardSystemTest, TheFirstRaceAlwaysPaysItsFixedReward) {
  SetGameSetting(R"({"firstRaceFixedCoinReward": 2500})");
  RaceRewardSystem* rewards = Start();
  ASSERT_NE(rewards, nullptr);
  Place(1);
  Combo(4);
  EXPECT_GT(rewards->RaceCoins(), 0);
  EXPECT_EQ(rewards->Reward(), 2500);
}

TEST_F(RaceRewardSystemTest, AMissingVehicleRowIsReportedAndPaysNothing) {
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  GameDataSystem::Get()->IncreaseRaceLevel();
  VehicleTable::Clear();
  RaceRewardSystem* rewards = Start();
  engine::Log::SetSink({});
  ASSERT_NE(rewards, nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("VehicleTable 没有id 1"), std::string::npos) << errors[0];
  Place(1);
  EXPECT_EQ(rewards->Reward(), 0);
}

}  // namespace
}  // namespace game::testing
