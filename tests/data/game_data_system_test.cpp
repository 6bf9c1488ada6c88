/*
 * Drives a GameDataSystem through its public calls and checks the getters, the recorded events and
 * the bytes of the save file on disk. A typical test prepares a file with SaveFileCodec, starts
 * the player on the fixture's temporary folder, changes something, and then reads the file back
 * with the same key. Saving may still be in progress when a call returns, so tests wait for the
 * pending save or stop the player before reading. Tables, clock, log sink and settings are shared
 * by the whole process, so tests that replace them outside the fixture put them back.
 */
#include "data/game_data_system.h"
#include "data/save/tutorial_step.h"

#include <gtest/gtest.h>

#include "tween/ease.h"

#include <cstdlib>
#include <limits>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "core/events/purchase_result_event_args.h"
#include "core/game_exception.h"
#include "core/settings/iap_setting.h"
#include "core/settings/save_file_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "core/utility/wall_clock.h"
#include "data/save/persistence_data_check.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "data_test_tables.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/serialization/json_reader.h"
#include "player_data_fixture.h"

namespace game {
namespace {
using Strings = std::vector<std::string>;
using std::chrono::seconds;

// A missing file reads as an empty string, so tests that care about existence check for it
// separately.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before a player is started on it. Existing content is replaced.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Drops the list of corrections; tests that need it use SaveFile::Load or PersistenceDataCheck
// instead.
PersistenceData Decode(const std::string& bytes) {
  std::vector<std::string> corrections;
  return SaveFileCodec::Decode(bytes, testing::TestSaveKey(), corrections);
}

class GameDataSystemTest : public testing::PlayerDataFixture {
 protected:
  // The base set-up comes first because it creates the folder and the framework. The clock is
  // fixed so that saved times can be compared exactly, and the fixture's TearDown resets it.
  void SetUp() override {
    PlayerDataFixture::SetUp();
    // Levels 1..5 can be reached; the sixth row marks the top.
    testing::SetLevels({"10", "20", "30", "40", "50", "60"});
    testing::SetVehicles({{1, 100, 50, "0"}, {2, 150, 60, "5"}, {3, 200, 80, "12"}});
    WallClock::Set([] { return std::chrono::system_clock::time_point(seconds(1700000000)); });
  }
};

TEST_F(GameDataSystemTest, FirstStartIsANewCareer) {
  GameDataSystem& player = StartPlayer();
  EXPECT_EQ(player.RaceLevel(), 1);
  EXPECT_EQ(player.PlayerLevel(), 1);
  EXPECT_EQ(player.Coins(), 0);
  // There are twelve slots, and a new career has one level 1 car in the first; 0 means an empty
  // slot.
  EXPECT_EQ(player.GetSlotCarLevels(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The open slots are the player level plus 3, at most 12, so level 1 gives 4.
  EXPECT_EQ(player.UnlockedSlotCount(), 4);
  EXPECT_EQ(player.CurrentSelectedCarLevel(), 1);
  EXPECT_TRUE(player.SoundEnable());
  EXPECT_TRUE(player.VibrationEnable());
  EXPECT_EQ(player.GetGraphicQuality(), GraphicQuality::High);
  EXPECT_EQ(player.LastGetFreeDiamondUtcTime(), 1700000000.0);
  EXPECT_EQ(player.GameLaunchTimes(), 1u);
}

TEST_F(GameDataSystemTest, AFreshRecordTakesThePlatformsMotionPreferenceAndAnOldOneKeepsItsOwn) {
  // Set before the start, because the preference is taken over while a fresh record is being
  // created.
  engine::Application::SetPrefersReducedMotion(true);
  EXPECT_TRUE(StartPlayer().ReducedMotion()) << "the first start follows the page";
  EXPECT_TRUE(tween::CalmMotion());
  GameDataSystem::Get()->SetReducedMotion(false);
  StopPlayer();
  EXPECT_FALSE(tween::CalmMotion()) << "the tweens are back to normal once the record is gone";
  // The platform still asks for reduced motion here, so a false result can come just from the
  // record written by StopPlayer.
  EXPECT_FALSE(StartPlayer().ReducedMotion()) << "a later start keeps the player's own choice";
  // The flag belongs to the application and not to the player, so it would carry over into later
  // tests.
  engine::Application::SetPrefersReducedMotion(false);
}

TEST_F(GameDataSystemTest, CoinsAndDiamonds) {
  GameDataSystem& player = StartPlayer();
  // This amount is far above what 64 bits hold, so any detour through a built-in integer would
  // show up in the sums below.
  player.AddCoins(BigInteger("100000000000000000000000"));
  player.AddCoins(-40);
  player.AddCoins(0);
  EXPECT_EQ(player.Coins(), BigInteger("99999999999999999999960"));
  // The historical total adds up income alone, so the 40 spent do not lower it.
  EXPECT_EQ(player.TotalCoinsInHistory(), BigInteger("100000000000000000000000"));
  player.AddDiamonds(3);
  // 3 - 5 would be -2; the balance stops at 0 and the event reports the stopped value.
  player.AddDiamonds(-5);
  EXPECT_EQ(player.Diamonds(), 0);
  // Two coin events for three calls: adding 0 coins fires none.
  EXPECT_EQ(TakeEvents(), (Strings{"Coins 100000000000000000000000", "Coins 99999999999999999999960", "Diamonds 3",
                                   "Diamonds 0"}));
}

TEST_F(GameDataSystemTest, CoinsEarnedAreTalliedBySourceAndSpendingIsNot) {
  GameDataSystem& player = StartPlayer();
  player.AddCoins(300, CoinSource::Race);
  player.AddCoins(900, CoinSource::Advertisement);
  player.AddCoins(50, CoinSource::Race);
  player.AddCoins(-200, CoinSource::Race);
  player.AddCoins(7);
  // 300 + 900 + 50 - 200 + 7 = 1057. The 200 spent lower the balance but not the Race tally, which
  // stays at 300 + 50 = 350, and the call without a source counts as Other.
  EXPECT_EQ(player.Coins(), 1057);
  EXPECT_EQ(player.CoinsEarnedFrom(CoinSource::Race), 350);
  EXPECT_EQ(player.CoinsEarnedFrom(CoinSource::Advertisement), 900);
  EXPECT_EQ(player.CoinsEarnedFrom(CoinSource::Other), 7);
  EXPECT_EQ(player.CoinsEarnedFrom(CoinSource::Idle), 0);
}

// Each level-up takes the threshold of the current level off the experience and fires its own
// event with the rest. With 65 at level 1, 65 - 10 = 55, 55 - 20 = 35 and 35 - 30 = 5, which is
// below the 40 of level 4. A call that raises no level fires a single Exp event, and a call with 0
// fires nothing.
TEST_F(GameDataSystemTest, ExperienceRaisesLevelsOneEventEach) {
  struct Case {
    const char* name;
    int startLevel;
    std::vector<const char*> deltas;
    int level;
    const char* experience;
    Strings events;
  };
  // In the capped case 45 - 40 leaves 5 at level 5, the highest level. Adding 1000 then stops at
  // that level's threshold of 50, and one more point changes nothing but still fires an event.
  const Case cases[] = {
      {"below the threshold", 1, {"5"}, 1, "5", {"Exp 5"}},
      {"exactly the threshold", 1, {"10"}, 2, "0", {"LevelUp 2 0"}},
      {"three levels at once", 1, {"65"}, 4, "5", {"LevelUp 2 55", "LevelUp 3 35", "LevelUp 4 5"}},
      {"in two steps", 1, {"7", "8"}, 2, "5", {"Exp 7", "LevelUp 2 5"}},
      {"capped at the top", 4, {"45", "1000", "1"}, 5, "50", {"LevelUp 5 5", "Exp 50", "Exp 50"}},
      {"zero changes nothing", 1, {"0"}, 1, "0", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the next player would load the career saved by the case before.
    std::filesystem::remove(SaveFile());
    GameDataSystem& player = StartPlayer();
    // Adds exactly the threshold of each level, 10, 20, 30 and so on, so the case begins at its
    // start level with no experience left over.
    for (int i = 1; i < c.startLevel; ++i) player.AddExperience(BigInteger(std::to_string(i * 10)));
    // Throws away the events of the climb so that the case's own events are compared alone.
    TakeEvents();
    for (const char* delta : c.deltas) player.AddExperience(BigInteger(delta));
    EXPECT_EQ(player.PlayerLevel(), c.level);
    EXPECT_EQ(player.Experience(), BigInteger(c.experience));
    EXPECT_EQ(player.UnlockedSlotCount(), std::min(12, c.level + 3));
    EXPECT_EQ(TakeEvents(), c.events);
    // Ends this case's player and gives the next case a fresh entry to register in; TearDown does
    // the same for the last one.
    systems->Disable();
    systems = std::make_unique<SystemEntry>();
  }
}

TEST_F(GameDataSystemTest, NegativeExperienceIsRefused) {
  GameDataSystem& player = StartPlayer();
  try {
    player.AddExperience(-3);
    FAIL() << "accepted";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "不支持减少经验值 -3");
  }
  EXPECT_EQ(player.Experience(), 0);
  // The bad threshold passes the table's Parse as text and throws once AddExperience needs it as a
  // number.
  testing::SetLevels({"12x", "20"});
  EXPECT_THROW(player.AddExperience(1), std::invalid_argument);
}

TEST_F(GameDataSystemTest, SlotsAndGiftBoxes) {
  GameDataSystem& player = StartPlayer();
  // Starts at a value that is no slot, so the checks prove that the call writes its output,
  // including the -1 on failure.
  int slot = 99;
  ASSERT_TRUE(player.TryGetEmptySlot(slot));
  EXPECT_EQ(slot, 1);
  // Slot 0 already holds the first car, so filling 1 to 3 uses up the four open slots.
  for (int i = 1; i < 4; ++i) player.SetSlotCar(i, 2);
  // Slots 4..11 are empty but still locked at level 1.
  EXPECT_FALSE(player.TryGetEmptySlot(slot));
  EXPECT_EQ(slot, -1);

  // Both outputs start with values the call must overwrite even when it returns false for an empty
  // slot.
  int level = -1;
  bool gift = true;
  EXPECT_FALSE(player.TryGetSlotCar(5, level, gift));
  EXPECT_EQ(level, 0);
  EXPECT_FALSE(gift);
  player.AddGiftBox(2);
  EXPECT_TRUE(player.TryGetSlotCar(2, level, gift));
  EXPECT_EQ(level, 2);
  EXPECT_TRUE(gift);
  player.RemoveGiftBox(3);  // not wrapped: nothing happens
  // Looks at the raw list instead of calling TakeEvents, which would deliver queued events and
  // hide whether RemoveGiftBox fires at once.
  EXPECT_TRUE(events.empty());
  player.RemoveGiftBox(2);
  EXPECT_EQ(events, Strings{"GiftBoxRemoved 2"});  // delivered before the call returned
  EXPECT_TRUE(player.TryGetSlotCar(2, level, gift));
  EXPECT_FALSE(gift);

  // These are the nearest indexes outside 0 to 11. The read throws std::out_of_range while the
  // three writes throw GameException, so callers have to catch different types.
  for (int bad : {-1, 12}) {
    try {
      player.TryGetSlotCar(bad, level, gift);
      ADD_FAILURE() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "slotIndex " + std::to_string(bad) + " 越界");
    }
    const std::function<void()> writes[] = {[&] { player.SetSlotCar(bad, 1); }, [&] { player.AddGiftBox(bad); },
                                            [&] { player.RemoveGiftBox(bad); }};
    for (const auto& write : writes) {
      try {
        write();
        ADD_FAILURE() << bad;
      } catch (const GameException& e) {
        EXPECT_EQ(std::string(e.what()), "设置车位信息出错，slot index: " + std::to_string(bad));
      }
    }
  }
  // The refused writes left the slots as they were.
  EXPECT_EQ(player.GetSlotCarLevels(), (std::vector<int>{1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GameDataSystemTest, UnlocksSwitchesAndQueues) {
  GameDataSystem& player = StartPlayer();
  // The level can rise but not fall: the second 3 is announced again, while the 2 is ignored
  // without an event.
  player.SetMaxUnlockCarLevel(3);
  player.SetMaxUnlockCarLevel(3);
  player.SetMaxUnlockCarLevel(2);
  EXPECT_EQ(player.MaxUnlockCarLevel(), 3);
  // Sound is already on, yet setting it again fires an event. Graphic quality behaves differently:
  // repeating High is silent and just the change to Low is announced.
  player.SetSoundEnable(true);
  player.SetVibrationEnable(false);
  player.SetGraphicQuality(GraphicQuality::High);
  player.SetGraphicQuality(GraphicQuality::Low);
  EXPECT_EQ(TakeEvents(), (Strings{"Unlocked 3", "Unlocked 3", "Sound 1", "Vibration 0", "Quality 1"}));

  EXPECT_EQ(player.GetCarPurchaseCount(4), 0);
  player.RecordCarPurchase(4);
  player.RecordCarPurchase(4);
  EXPECT_EQ(player.GetCarPurchaseCount(4), 2);

  player.AddExtraCar(5);
  // Extra cars form a queue, so this pair comes out after the 5 and in its own order.
  player.AddExtraCars({2, 3});
  int level = -1;
  std::vector<int> taken;
  while (player.TryTakeExtraCar(level)) taken.push_back(level);
  EXPECT_EQ(taken, (std::vector<int>{5, 2, 3}));
  // The call that ended the loop found the queue empty and set the output to 0.
  EXPECT_EQ(level, 0);
}

TEST_F(GameDataSystemTest, LuckyWheelDateUsesTheLocalCalendar) {
  const char* oldTz = std::getenv("TZ");
  // Copied because the pointer from getenv may no longer be valid after setenv.
  std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC", 1);
  // The C library takes over a changed TZ variable after tzset, so each change is followed by one.
  tzset();
  GameDataSystem& player = StartPlayer();
  using namespace std::chrono;
  // A career without a draw reports the first day of year 1, which is earlier than any real day.
  EXPECT_EQ(player.GetLuckyWheelLastDrawDate(), year_month_day(year(1), January, day(1)));
  WallClock::Set([] { return sys_days(year(2024) / March / 9) + hours(13); });
  player.MarkLuckyWheelDrawnToday();
  // The date is stored without leading zeros, while the parser below also accepts the padded form.
  EXPECT_EQ(player.Data().luckyWheelLastDrawDateTime, "2024/3/9");
  EXPECT_EQ(player.GetLuckyWheelLastDrawDate(), year(2024) / March / 9);
  EXPECT_EQ(GameDataSystem::ParseDrawDate("2024/03/09"), year(2024) / March / 9);
  // Besides wrong separators and missing parts, this covers dates of the right shape that do not
  // exist, such as month 13 and 29 February in 2023, as well as a two-digit year and a trailing
  // space.
  for (const char* bad : {"", "2024-3-9", "2024/13/1", "2023/2/29", "24/3/9", "2024/3/9 ", "2024/3"})
    EXPECT_FALSE(GameDataSystem::ParseDrawDate(bad).has_value()) << bad;
  // A variable that was not set has to be removed again, since an empty TZ is not the same as
  // none.
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(GameDataSystemTest, SaveRoundTripThroughTheSystem) {
  {
    // The reference is limited to this block because StopPlayer destroys the system it points to.
    GameDataSystem& player = StartPlayer();
    player.AddCoins(BigInteger("123456789012345678901234567890"));
    player.AddCoins(-1);
    // 15 passes the threshold of 10, so the reloaded career must show level 2 with 5 left.
    player.AddExperience(15);
    player.AddDiamonds(7);
    player.SetSlotCar(3, 2);
    player.AddGiftBox(3);
    player.RecordCarPurchase(2);
    player.RecordCarPurchase(2);
    player.RecordCarPurchase(1);
    player.SetPlayerName("Ana");
    player.IncreaseRaceLevel();
    StopPlayer();
  }
  GameDataSystem& again = StartPlayer();
  EXPECT_EQ(again.Coins(), BigInteger("123456789012345678901234567889"));
  // One higher than the coins, which shows that balance and history are stored separately.
  EXPECT_EQ(again.TotalCoinsInHistory(), BigInteger("123456789012345678901234567890"));
  EXPECT_EQ(again.Experience(), 5);
  EXPECT_EQ(again.PlayerLevel(), 2);
  EXPECT_EQ(again.Diamonds(), 7);
  EXPECT_EQ(again.GetCarPurchaseCount(2), 2);
  EXPECT_EQ(again.GetCarPurchaseCount(1), 1);
  int level = 0;
  bool gift = false;
  EXPECT_TRUE(again.TryGetSlotCar(3, level, gift));
  EXPECT_TRUE(gift);
  EXPECT_EQ(again.PlayerName(), "Ana");
  EXPECT_EQ(again.RaceLevel(), 2);
  // The first start counted 1 and loading the record counted the second.
  EXPECT_EQ(again.GameLaunchTimes(), 2u);
  EXPECT_EQ(again.LastLeaveGameUtcTime(), 1700000000.0);
  EXPECT_FALSE(std::filesystem::exists(dir / "save.config.bad"));
}

TEST_F(GameDataSystemTest, SavesEveryThirtySecondsOnRequestAndOnFocusLoss) {
  GameDataSystem& player = StartPlayer();
  // 29 frames of one second stay just below the thirty-second timer, so no file may exist yet.
  for (int i = 0; i < 29; ++i) player.OnUpdate(1.0f);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  // A long frame counts as one second, both for the timer and for the play time.
  player.OnUpdate(5.0f);
  // The write may still be running after OnUpdate, and reading the file earlier could find it
  // missing or old.
  player.WaitForPendingSave();
  ASSERT_TRUE(std::filesystem::exists(SaveFile()));
  // 29 + 1 = 30; counting the long frame in full would give 34.
  EXPECT_EQ(Decode(ReadFile(SaveFile())).totalGameTime, 30u);

  // A change asks for a save; one asked for within half a second of the last save waits for the
  // half second, and the changes made meanwhile share it.
  player.SetPlayerName("After request");
  // 0.01 s after the last save is inside the half-second gap, so the request stays pending and the
  // old name is still on disk.
  player.OnUpdate(0.01f);
  player.WaitForPendingSave();
  EXPECT_NE(Decode(ReadFile(SaveFile())).playerName, "After request");
  player.AddDiamonds(3);
  // Brings the time since the last save to 0.51 s, which lets the waiting request through with
  // both the name and the diamonds.
  player.OnUpdate(0.5f);
  player.WaitForPendingSave();
  EXPECT_EQ(Decode(ReadFile(SaveFile())).playerName, "After request");
  EXPECT_EQ(Decode(ReadFile(SaveFile())).diamondCount, 3);
  EXPECT_FALSE(player.SaveRequested());

  player.SetPlayerName("After focus");
  // No OnUpdate follows, so the save has to come from the focus event itself; it also stamps the
  // time of leaving.
  engine::Application::NotifyFocus(false);
  player.WaitForPendingSave();
  PersistenceData onDisk = Decode(ReadFile(SaveFile()));
  EXPECT_EQ(onDisk.playerName, "After focus");
  EXPECT_EQ(onDisk.lastLeaveGameUTCTime, 1700000000.0);
  engine::Application::NotifyFocus(true);
}

// A career past the first race that lost its lesson step (0 or -1) goes on with the garage's first
// lesson; the repair is written once the start-up has checked the record against the tables, so
// the next launch finds it done and says nothing.
TEST_F(GameDataSystemTest, ACareerPastTheFirstRaceWithoutItsLessonStepResumesTheGarageLessonsOnce) {
  for (int stored : {0, -1}) {
    SCOPED_TRACE(stored);
    PersistenceData past;
    past.raceLevel = 2;
    past.guideStep = stored;
    WriteFile(SaveFile(), SaveFileCodec::Encode(past, testing::TestSaveKey()));
    std::vector<std::string> warnings;
    // The sink refers to the local list, so it must be taken off again before the list goes out of
    // scope at the end of each round.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Warning && message.find("guideStep") != std::string_view::npos) warnings.emplace_back(message);
    });
    GameDataSystem& player = StartPlayer();
    EXPECT_EQ(player.GuideStep(), TutorialStep::PurchaseFirstCar);
    // The repair made while loading is not enough for the file to change: this check asks for the
    // save and the short tick below starts it.
    player.CheckAgainstLoadedTables();
    player.OnUpdate(0.01f);
    player.WaitForPendingSave();
    EXPECT_EQ(Decode(ReadFile(SaveFile())).guideStep, TutorialStep::PurchaseFirstCar) << "on disk before any shutdown";
    StopPlayer();
    // This second launch reads the repaired file; a warning from it would make the count below 2.
    StartPlayer();
    StopPlayer();
    engine::Log::SetSink({});
    ASSERT_EQ(warnings.size(), 1u) << "said once, not at every launch";
    EXPECT_NE(warnings[0].find("raised to 2"), std::string::npos) << warnings[0];
  }
}

TEST_F(GameDataSystemTest, RemoveAdsPurchaseSavesAtOnce) {
  auto iap = std::make_shared<IAPSetting>();
  const nlohmann::json asset = nlohmann::json::parse(R"({"removeAdsProductId": "noads"})");
  framework::JsonFieldReader reader(asset, "test");
  iap->Read(reader);
  SettingRegistry::SetIAPSetting(iap);
  GameDataSystem& player = StartPlayer();
  // A failed purchase of the right product and a successful one of another product must both leave
  // the ads in place.
  GameEvents::FireNow(nullptr, PurchaseResultEventArgs::Create("noads", false));
  GameEvents::FireNow(nullptr, PurchaseResultEventArgs::Create("diamonds", true));
  EXPECT_FALSE(player.IsAdsRemoved());
  GameEvents::FireNow(nullptr, PurchaseResultEventArgs::Create("noads", true));
  EXPECT_TRUE(player.IsAdsRemoved());
  // No tick happens after the purchase event, so the file can hold the flag just because the event
  // handler started a save.
  player.WaitForPendingSave();
  EXPECT_TRUE(Decode(ReadFile(SaveFile())).isAdsRemoved);
  // The registry is static, so the setting would otherwise stay for later tests.
  SettingRegistry::SetIAPSetting(nullptr);
}

TEST_F(GameDataSystemTest, CorruptSaveIsKeptAsideBeforeTheFirstNewSave) {
  std::string broken = SaveFileCodec::Encode(PersistenceData{}, testing::TestSaveKey());
  // Half of the encoded text is no complete JSON document, so loading fails as a whole and the
  // player starts with defaults.
  broken.resize(broken.size() / 2);
  WriteFile(SaveFile(), broken);
  GameDataSystem& player = StartPlayer();
  EXPECT_EQ(player.RaceLevel(), 1);
  // Until the first save the broken file is untouched.
  EXPECT_EQ(ReadFile(SaveFile()), broken);
  EXPECT_TRUE(player.Save());
  player.WaitForPendingSave();
  EXPECT_EQ(ReadFile(dir / "save.config.bad"), broken);
  // The new file belongs to a fresh career on its first launch, not to a continued one.
  EXPECT_EQ(Decode(ReadFile(SaveFile())).gameLaunchTimes, 1u);
  // Only once: the next save does not copy the now healthy file.
  EXPECT_TRUE(player.Save());
  player.WaitForPendingSave();
  EXPECT_FALSE(std::filesystem::exists(dir / "save.config.bad1"));
}

TEST_F(GameDataSystemTest, ReplacedNumbersKeepTheOriginalAndLoadTheRest) {
  PersistenceData career;
  // A mix of bad and good members: the coins are no number, the diamonds are negative, and the
  // quality is no valid choice. Slot 14 lies outside the twelve slots and is dropped while slot 0
  // stays. Experience and race level are valid and must come through unchanged.
  career.coinCount = "12x";
  career.exp = "7";
  career.diamondCount = -9;
  career.currentSelectedCarLevel = 30;
  career.graphicQuality = static_cast<GraphicQuality>(0);
  career.giftBoxOnSlotIndexList = {0, 14};
  career.raceLevel = 5;
  std::string bytes = SaveFileCodec::Encode(career, testing::TestSaveKey());
  WriteFile(SaveFile(), bytes);
  GameDataSystem& player = StartPlayer();
  EXPECT_EQ(player.Coins(), 0);
  EXPECT_EQ(player.Experience(), 7);
  EXPECT_EQ(player.Diamonds(), 0);
  EXPECT_EQ(player.CurrentSelectedCarLevel(), 1);
  EXPECT_EQ(player.GetGraphicQuality(), GraphicQuality::High);
  EXPECT_EQ(player.Data().giftBoxOnSlotIndexList, std::vector<int>{0});
  EXPECT_EQ(player.RaceLevel(), 5);
  EXPECT_TRUE(player.Save());
  player.WaitForPendingSave();
  // Replacing single members also counts as a loss, so the whole original file is copied before it
  // is overwritten.
  EXPECT_EQ(ReadFile(dir / "save.config.bad"), bytes);
}

TEST_F(GameDataSystemTest, TheKeyComesFromTheSaveFileSetting) {
  // The loaders must be registered before the player starts, as it reads its key from the setting
  // asset at that point.
  RegisterSettingLoaders(framework::Framework::Get().Resources());
  std::filesystem::create_directories(dir / "Setting");
  // The text is the hexadecimal form of the bytes in TestSaveKey, so a file encoded with that key
  // can be read only if the setting was used.
  WriteFile(dir / "Setting/SaveFileSetting.asset", R"({"key": "219E04D76B"})");
  PersistenceData career;
  career.raceLevel = 6;
  WriteFile(SaveFile(), SaveFileCodec::Encode(career, testing::TestSaveKey()));
  GameDataSystem& player = StartPlayerWithKeyFromSetting();
  EXPECT_EQ(player.RaceLevel(), 6);
  EXPECT_TRUE(player.CanSave());
  EXPECT_TRUE(player.Save());
  player.WaitForPendingSave();
  EXPECT_EQ(Decode(ReadFile(SaveFile())).gameLaunchTimes, 1u);
}

// A save the game could not read must survive the run untouched, shutdown save included.
TEST_F(GameDataSystemTest, WithoutAKeyTheGameRunsOnDefaultsAndNeverWritesTheSave) {
  struct Case {
    const char* name;
    const char* asset;  // nullptr: no asset at all
  };
  RegisterSettingLoaders(framework::Framework::Get().Resources());
  for (const Case& c : {Case{"missing", nullptr}, Case{"too short", R"({"key": "219E04"})"},
                        Case{"not JSON", R"({"key": "219E04D76B)"}}) {
    SCOPED_TRACE(c.name);
    // Removes the asset of the case before, which the missing case and the folder count at the end
    // depend on.
    std::filesystem::remove_all(dir / "Setting");
    if (c.asset) {
      std::filesystem::create_directories(dir / "Setting");
      WriteFile(dir / "Setting/SaveFileSetting.asset", c.asset);
    }
    PersistenceData career;
    career.raceLevel = 9;
    const std::string bytes = SaveFileCodec::Encode(career, testing::TestSaveKey());
    WriteFile(SaveFile(), bytes);
    std::vector<std::string> errors;
    // In place before the start because the key is looked up then; it is removed right after so
    // that later messages are not counted.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    GameDataSystem& player = StartPlayerWithKeyFromSetting();
    engine::Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SaveFileSetting.asset"), std::string::npos) << errors[0];
    // The message names the asset but must not quote any of the key, since logs are passed around
    // more freely than settings.
    EXPECT_EQ(errors[0].find("219E04"), std::string::npos) << errors[0];
    EXPECT_FALSE(player.CanSave());
    EXPECT_EQ(player.RaceLevel(), 1);
    player.AddCoins(5);
    // Tries each way to save in turn: a request followed by a tick, a direct call, and the
    // shutdown. None may touch the file.
    player.RequestSave();
    systems->Tick(31);
    EXPECT_FALSE(player.Save());
    StopPlayer();
    EXPECT_EQ(ReadFile(SaveFile()), bytes);
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(dir), {}).size(),
              c.asset ? 2u : 1u);  // the save (and the setting folder); no copy, no temporary file
  }
}

// A hand-edited save is loaded before the tables; once they are there the record is repaired,
// and what the player owns stays.
TEST_F(GameDataSystemTest, TheRecordIsRepairedAgainstTheTablesOnceTheyAreLoaded) {
  PersistenceData edited;
  edited.raceLevel = 4;
  edited.playerLevel = 2147483647;
  edited.maxUnlockCarLevel = 999;
  edited.currentSelectedCarLevel = 999;
  edited.slotCarLevels = {2, 999, 0, 1};
  edited.extraCarLevels = {999, 2};
  CarPurchaseRecorder purchases;
  // A negative count is repaired to 0, while the valid count of car 2 below has to survive.
  purchases.Set(1, -1000000);
  purchases.Set(2, 4);
  edited.carPurchaseRecorder = purchases;
  const std::string bytes = SaveFileCodec::Encode(edited, testing::TestSaveKey());
  WriteFile(SaveFile(), bytes);
  // SetUp has filled the tables already, so they are emptied to get the order of a real start,
  // with the save first.
  VehicleTable::Clear();
  LevelTable::Clear();
  GameDataSystem& player = StartPlayer();
  // Before the tables nothing bounds the levels, but the slot count cannot overflow.
  EXPECT_EQ(player.MaxUnlockCarLevel(), 999);
  EXPECT_EQ(player.UnlockedSlotCount(), 12);

  testing::SetLevels({"10", "20", "30", "40", "50", "60"});
  testing::SetVehicles({{1, 100, 50, "0"}, {2, 150, 60, "5"}, {3, 200, 80, "12"}});
  player.CheckAgainstLoadedTables();
  // The limits come from the tables: the highest vehicle is 3, and six level rows allow level 5
  // because the last row marks the top. Level 5 then opens 5 + 3 = 8 slots.
  EXPECT_EQ(player.MaxUnlockCarLevel(), 3);
  EXPECT_EQ(player.CurrentSelectedCarLevel(), 3);
  EXPECT_EQ(player.PlayerLevel(), 5);
  EXPECT_EQ(player.UnlockedSlotCount(), 8);
  // An impossible car in a slot becomes an empty slot so that the others keep their places,
  // whereas in the queue below the entry is removed.
  EXPECT_EQ(player.GetSlotCarLevels(), (std::vector<int>{2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(player.ExtraCarLevels(), (std::vector<int>{2}));
  EXPECT_EQ(player.GetCarPurchaseCount(1), 0);
  EXPECT_EQ(player.GetCarPurchaseCount(2), 4);
  EXPECT_EQ(player.RaceLevel(), 4);

  // The repaired record is saved on the next tick, after the original was kept aside.
  player.OnUpdate(0.01f);
  player.WaitForPendingSave();
  EXPECT_EQ(ReadFile(dir / "save.config.bad"), bytes);
  SaveLoadResult saved = SaveFile::Load(SaveFile(), testing::TestSaveKey());
  ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded);
  EXPECT_EQ(saved.data.maxUnlockCarLevel, 3);
  std::vector<std::string> corrections;
  // Applying the check with the same limits, car 3 and level 5, finds nothing more to correct, so
  // a repaired record stays stable.
  PersistenceDataCheck::Apply(saved.data, RecordLimits::Levels(3, 5), corrections);
  EXPECT_TRUE(corrections.empty());
}

TEST_F(GameDataSystemTest, AHandEditedNumberOutOfRangeKeepsTheCareerAndSavesReadably) {
  // Edits the JSON text because a PersistenceData cannot hold 1e39: the largest float is about
  // 3.4e38. The search strings must match the exact spacing of ToJson, since a text that is not
  // found makes replace throw.
  WriteFile(SaveFile(), [] {
    std::string json = SaveFileCodec::ToJson(PersistenceData{});
    const std::string race = "\"raceLevel\": 1";
    json.replace(json.find(race), race.size(), "\"raceLevel\": 7");
    const std::string speed = "\"aiForwardSpeed\": 0.0";
    json.replace(json.find(speed), speed.size(), "\"aiForwardSpeed\": 1e39");
    // Works in place and turns the edited text into what the loader expects in a save file.
    SaveFileCodec::Scramble(json, testing::TestSaveKey());
    return json;
  }());
  GameDataSystem& player = StartPlayer();
  EXPECT_EQ(player.RaceLevel(), 7);
  EXPECT_EQ(player.AiForwardSpeed(), 0.0f);
  // JSON has no way to write NaN, so the value must be replaced before it reaches the file; the
  // reload below finds 0 and nothing to correct.
  player.SetAiForwardSpeed(std::numeric_limits<float>::quiet_NaN());
  StopPlayer();
  SaveLoadResult saved = SaveFile::Load(SaveFile(), testing::TestSaveKey());
  ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded) << saved.problem;
  EXPECT_EQ(saved.data.raceLevel, 7);
  EXPECT_EQ(saved.data.aiForwardSpeed, 0.0f);
  EXPECT_TRUE(saved.corrections.empty());
}

// A career at the top of its counters goes on without any of them wrapping, and saves a record
// the next start loads as it is.
TEST_F(GameDataSystemTest, CountersStopAtTheTopOfTheirRange) {
  constexpr int kIntTop = std::numeric_limits<int>::max();
  constexpr unsigned kUnsignedTop = std::numeric_limits<unsigned>::max();
  PersistenceData career;
  career.raceLevel = kIntTop;
  // A race level past the first with no lesson step would be corrected on loading, and that would
  // leave a copy which the last check rules out.
  career.guideStep = TutorialStep::Finished;
  career.totalGameTime = kUnsignedTop;
  career.gameLaunchTimes = kUnsignedTop;
  career.luckyWheelPlayedCount = kIntTop;
  career.freeDiamondGetTimes = kIntTop;
  CarPurchaseRecorder purchases;
  purchases.Set(1, kIntTop);
  career.carPurchaseRecorder = purchases;
  WriteFile(SaveFile(), SaveFileCodec::Encode(career, testing::TestSaveKey()));
  GameDataSystem& player = StartPlayer();
  // Starting adds one launch; without the stop the unsigned counter would wrap to 0.
  EXPECT_EQ(player.GameLaunchTimes(), kUnsignedTop);
  player.OnUpdate(1.0f);
  EXPECT_EQ(player.TotalGameTime(), kUnsignedTop);
  // For the signed counters one step more would be undefined behaviour, not just a wrong number.
  player.IncreaseRaceLevel();
  EXPECT_EQ(player.RaceLevel(), kIntTop);
  player.IncreaseLuckyWheelPlayedCount();
  EXPECT_EQ(player.LuckyWheelPlayedCount(), kIntTop);
  player.IncreaseFreeDiamondGetTimes();
  EXPECT_EQ(player.FreeDiamondGetTimes(), kIntTop);
  player.RecordCarPurchase(1);
  EXPECT_EQ(player.GetCarPurchaseCount(1), kIntTop);
  StopPlayer();
  SaveLoadResult saved = SaveFile::Load(SaveFile(), testing::TestSaveKey());
  ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded) << saved.problem;
  EXPECT_EQ(saved.data.raceLevel, kIntTop);
  EXPECT_TRUE(saved.corrections.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "save.config.bad"));
}

// One whole number its type cannot hold costs nothing but itself: the career loads, the member is
// repaired and the original file is kept aside.
TEST_F(GameDataSystemTest, AWholeNumberBeyondItsTypeIsRepairedAndTheOriginalKept) {
  struct Case {
    const char* member;
    const char* value;
    std::function<bool(const GameDataSystem&)> repaired;
  };
  // 2147483648 is one more than an int holds, and -1 does not fit an unsigned member. The player
  // level ends at 5, the top of the table. The launch count is repaired to 0 and the start makes
  // it 1. In the slot list just the bad element becomes 0 and the 2 before it stays.
  const Case cases[] = {
      {"playerLevel", "2147483648", [](const GameDataSystem& p) { return p.PlayerLevel() == 5; }},
      {"totalGameTime", "-1", [](const GameDataSystem& p) { return p.TotalGameTime() == 0; }},
      {"gameLaunchTimes", "-1", [](const GameDataSystem& p) { return p.GameLaunchTimes() == 1; }},
      {"slotCarLevels", "[2, 2147483648]", [](const GameDataSystem& p) {
         return p.GetSlotCarLevels() == std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // Clears the copy kept by the case before, which would otherwise take the name checked below,
    // and recreates the folder the save goes to.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    PersistenceData career;
    career.raceLevel = 7;
    career.coinCount = "4321";
    auto json = nlohmann::ordered_json::parse(SaveFileCodec::ToJson(career));
    // Parsing the text inserts it as a JSON number or list; assigned directly it would become a
    // quoted string.
    json[c.member] = nlohmann::ordered_json::parse(c.value);
    std::string bytes = json.dump();
    SaveFileCodec::Scramble(bytes, testing::TestSaveKey());
    WriteFile(SaveFile(), bytes);
    GameDataSystem& player = StartPlayer();
    EXPECT_EQ(player.RaceLevel(), 7);
    EXPECT_EQ(player.Coins(), 4321);
    EXPECT_TRUE(c.repaired(player));
    StopPlayer();
    // Checked after the stop because the copy is made when the first new save replaces the file.
    EXPECT_EQ(ReadFile(dir / "save.config.bad"), bytes);
    SaveLoadResult saved = SaveFile::Load(SaveFile(), testing::TestSaveKey());
    ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded) << saved.problem;
    EXPECT_EQ(saved.data.raceLevel, 7);
    EXPECT_TRUE(saved.corrections.empty());
    systems->Disable();
    systems = std::make_unique<SystemEntry>();
  }
}

// A long queue of won cars read from a 3 MB save is written back as a file the next launch reads.
TEST_F(GameDataSystemTest, ALargeSaveIsWrittenBackWithinTheLimit) {
  PersistenceData late;
  late.raceLevel = 12;
  // Each entry takes at least two bytes, the digit and its comma, so 1500000 entries give about 3
  // MB.
  late.extraCarLevels.assign(1500000, 1);
  const std::string bytes = SaveFileCodec::Encode(late, testing::TestSaveKey());
  ASSERT_GT(bytes.size(), 3000000u);
  WriteFile(SaveFile(), bytes);
  GameDataSystem& player = StartPlayer();
  ASSERT_EQ(player.ExtraCarLevels().size(), 1500000u);
  StopPlayer();
  SaveLoadResult saved = SaveFile::Load(SaveFile(), testing::TestSaveKey());
  ASSERT_EQ(saved.status, SaveLoadResult::Status::Loaded) << saved.problem;
  // The 256 bytes leave room for members that change during a run, such as the launch count and
  // the time of leaving. A single extra space per entry would already add 1.5 MB.
  EXPECT_LE(std::filesystem::file_size(SaveFile()), bytes.size() + 256);
  EXPECT_EQ(saved.data.raceLevel, 12);
}

}  // namespace
}  // namespace game
