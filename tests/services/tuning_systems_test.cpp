// The opponents' speed after races and unlocks, and the graphic quality measured on real frame
// time, over a registered player record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/car_unlocked_event_args.h"
#include "core/events/race_complete_event_args.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "engine/core/time.h"
#include "services/difficulty/ai_difficulty_system.h"
#include "services/quality/graphic_quality_system.h"
#include "tests/data/player_data_fixture.h"

namespace game::testing {
namespace {

// Builds a setting from JSON text with the asset reader. Fields missing from the text keep their
// defaults, so "{}" is enough where a test only needs the object to exist.
template <typename T>
std::shared_ptr<T> Setting(const std::string& json, const std::string& path) {
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  return ReadSettingAsset<T>(bytes, path);
}

// The settings and the clock are global. Time is reset on both sides of a test so that no time
// scale or frame length carries over.
class TuningSystemsTest : public PlayerDataFixture {
 protected:
  void SetUp() override {
    PlayerDataFixture::SetUp();
    engine::Time::Reset();
    SettingRegistry::SetFirstLevelAiSetting(Setting<AiSetting>(
        R"({"aiDynamicForwardSpeedMinValue": 65, "aiDynamicForwardSpeedMaxValue": 76,
            "aiDynamicForwardSpeedIncreaseWhenRaceComplete": 5})",
        "Setting/FirstLevelAiSetting.asset"));
    SettingRegistry::SetAiCarSetting(Setting<CarSetting>("{}", "Setting/AiCarSetting.asset"));
  }
  void TearDown() override {
    SettingRegistry::Clear();
    engine::Time::Reset();
    PlayerDataFixture::TearDown();
  }
  // The speed is kept in two places, the player's record and this shared car setting, and the
  // tests check that both change together.
  float OpponentSpeed() const { return SettingRegistry::AiCarSetting()->ForwardSpeed(); }
  void Deliver(framework::GameEventArgs* e) {
    GameEvents::Fire(this, e);
    TakeEvents();
  }
  /** One frame of real length realSeconds at the current time scale, ticked as the game does. */
  void Frame(float realSeconds) {
    // The clock advances by real time, while the tick receives the scaled step: at scale 0.1 a
    // frame of 0.025 s ticks as 0.0025 s. A system that measures real frames cannot rely on the
    // tick's argument.
    engine::Time::Advance(realSeconds);
    systems->Tick(engine::Time::DeltaTime());
  }
};

TEST_F(TuningSystemsTest, OpponentsGainTheIncreaseAfterEachRaceUpToTheCeilingAndResetOnUnlock) {
  GameDataSystem& player = StartPlayer();
  ASSERT_EQ(player.AiForwardSpeed(), 0);  // a fresh record
  SystemEntry::AddSystem(std::make_unique<AiDifficultySystem>());
  systems->Tick(0);
  // The fresh record holds 0, below the configured minimum, so the first tick raises it to 65.
  EXPECT_EQ(player.AiForwardSpeed(), 65);
  EXPECT_EQ(OpponentSpeed(), 65);
  // From 65 each race adds 5: 70, then 75, then 80 held at the maximum of 76, where the next race
  // leaves it.
  for (float expected : {70.0f, 75.0f, 76.0f, 76.0f}) {
    Deliver(RaceCompleteEventArgs::Create());
    EXPECT_EQ(player.AiForwardSpeed(), expected);
    EXPECT_EQ(OpponentSpeed(), expected);
  }
  Deliver(CarUnlockedEventArgs::Create(4));
  EXPECT_EQ(player.AiForwardSpeed(), 65);
  EXPECT_EQ(OpponentSpeed(), 65);

  // A stored speed above the ceiling (an older, faster setting) is brought down at the next start;
  // after removal the system no longer listens.
  SystemEntry::RemoveSystem(SystemId::AiDifficultySystem);
  // Completes the removal before the next event, so the race below finds no listener and the
  // stored 90 stays.
  systems->Tick(0);
  player.SetAiForwardSpeed(90);
  Deliver(RaceCompleteEventArgs::Create());
  EXPECT_EQ(player.AiForwardSpeed(), 90);
  SystemEntry::AddSystem(std::make_unique<AiDifficultySystem>());
  systems->Tick(0);
  EXPECT_EQ(player.AiForwardSpeed(), 76);
}

// One measurement: the platform and shader level given to the system, the real frame rate and
// duration to play, and the quality expected afterwards. stillMeasuring tells whether the system
// should still be registered at the end.
struct QualityCase {
  const char* name;
  engine::RuntimePlatform platform;
  int shaderLevel;
  float fps;
  float timeScale;
  float seconds;
  GraphicQuality expected;
  bool stillMeasuring;
};

TEST_F(TuningSystemsTest, QualityStepsDownOnRealFrameRate) {
  const QualityCase cases[] = {
      {"40 fps for six seconds", engine::RuntimePlatform::Desktop, 35, 40, 1, 6, GraphicQuality::Medium, false},
      {"25 fps for six seconds", engine::RuntimePlatform::Desktop, 35, 25, 1, 6, GraphicQuality::Low, false},
      {"40 fps for four seconds", engine::RuntimePlatform::Desktop, 35, 40, 1, 4, GraphicQuality::High, true},
      {"60 fps", engine::RuntimePlatform::Desktop, 35, 60, 1, 8, GraphicQuality::High, true},
      // Slow motion scales the game's clock down; 40 real frames a second are still 40.
      {"40 fps in slow motion", engine::RuntimePlatform::Desktop, 35, 40, 0.1f, 6, GraphicQuality::Medium, false},
      {"Android", engine::RuntimePlatform::Android, 35, 60, 1, 0, GraphicQuality::Low, false},
      {"weak graphics", engine::RuntimePlatform::Desktop, 20, 60, 1, 0, GraphicQuality::Low, false},
  };
  GameDataSystem& player = StartPlayer();
  for (const QualityCase& c : cases) {
    SCOPED_TRACE(c.name);
    player.SetGraphicQuality(GraphicQuality::High);
    engine::Time::SetTimeScale(c.timeScale);
    // Leaves this case's frame length in the clock before the system is added, so its first tick
    // does not see the previous case's.
    Frame(1 / c.fps);
    SystemEntry::AddSystem(std::make_unique<GraphicQualitySystem>(c.platform, c.shaderLevel));
    systems->Tick(0);
    // Six seconds at 40 fps make 240 frames. The cases with zero seconds play none, so Android and
    // the weak graphics must be settled by the tick above.
    for (int i = 0; i < static_cast<int>(c.seconds * c.fps); ++i) Frame(1 / c.fps);
    EXPECT_EQ(player.GetGraphicQuality(), c.expected);
    // The system takes itself out once it has lowered the quality; at High it stays and goes on
    // measuring.
    EXPECT_EQ(SystemEntry::ContainSystem(SystemId::GraphicQualitySystem), c.stillMeasuring);
    // Also called when the system has already left, which has to be harmless. The tick completes
    // the removal before the next case adds a new one.
    SystemEntry::RemoveSystem(SystemId::GraphicQualitySystem);
    systems->Tick(0);
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(TuningSystemsTest, QualitySkipsZeroFramesAndOneFastFrameRestartsTheCount) {
  GameDataSystem& player = StartPlayer();
  SystemEntry::AddSystem(std::make_unique<GraphicQualitySystem>(engine::RuntimePlatform::Desktop, 35));
  systems->Tick(0);
  auto* quality = GraphicQualitySystem::Get();
  ASSERT_NE(quality, nullptr);
  // 160 frames of 1/40 s make four seconds, too short to lower the quality. The check against 3.9
  // leaves room for rounding in the sum.
  for (int i = 0; i < 160; ++i) Frame(1 / 40.0f);  // four seconds low
  EXPECT_GT(quality->LowFpsTime(), 3.9f);
  Frame(0);  // a zero-length frame (a paused step): no infinity, no change
  EXPECT_TRUE(std::isfinite(quality->AverageFps()));
  EXPECT_GT(quality->LowFpsTime(), 3.9f);
  for (int i = 0; i < 3; ++i) Frame(1 / 400.0f);  // fast frames lift the average above 45
  EXPECT_EQ(quality->LowFpsTime(), 0);
  // With the first run this makes eight slow seconds, more than the six that lower the quality in
  // the test above. It stays High only because the fast frames set the count back to zero.
  for (int i = 0; i < 160; ++i) Frame(1 / 40.0f);
  EXPECT_EQ(player.GetGraphicQuality(), GraphicQuality::High);
  EXPECT_TRUE(SystemEntry::ContainSystem(SystemId::GraphicQualitySystem));
}

}  // namespace
}  // namespace game::testing
