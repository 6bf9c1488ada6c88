#include "data/save/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "data/save/persistence_data_check.h"
#include "data/save/save_file_codec.h"
#include "test_support/test_folder.h"

namespace game {
namespace {
namespace fs = std::filesystem;

const SaveKey kKey(SaveKey::Bytes{0x3C, 0x81, 0x5F, 0x02, 0xE6});

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

PersistenceData Career() {
  PersistenceData d;
  d.totalGameTime = 4000000000u;
  d.gameLaunchTimes = 12;
  d.raceLevel = 9;
  d.playerLevel = 7;
  d.coinCount = "123456789012345678901234567890";
  d.totalCoinCountInHistory = "999999999999999999999999999999999";
  d.diamondCount = 55;
  d.exp = "321";
  d.slotCarLevels = {5, 4, 0, 3, 3, 0, 0, 0, 0, 0, 0, 2};
  d.giftBoxOnSlotIndexList = {3, 11};
  d.maxUnlockCarLevel = 6;
  d.currentSelectedCarLevel = 5;
  CarPurchaseRecorder purchases;
  purchases.Record(2);
  purchases.Record(2);
  purchases.Record(1);
  d.carPurchaseRecorder = purchases;
  d.playerName = "Zoë \"Z\" 李";
  d.aiForwardSpeed = 12.25f;
  d.guideStep = 3;
  d.extraCarLevels = {4, 2};
  d.soundEnable = false;
  d.vibrationEnable = false;
  d.lastLeaveGameUTCTime = 1700000123;
  d.luckyWheelPlayedCount = 8;
  d.luckyWheelTodayWatchAdRemainedCount = 2;
  d.luckyWheelLastDrawDateTime = "2024/3/9";
  d.isAdsRemoved = true;
  d.graphicQuality = GraphicQuality::Medium;
  d.lastGetFreeDiamondUtcTime = 1700000000;
  d.freeDiamondGetTimes = 4;
  return d;
}

void ExpectSameRecord(const PersistenceData& a, const PersistenceData& b) {
  EXPECT_EQ(a.totalGameTime, b.totalGameTime);
  EXPECT_EQ(a.gameLaunchTimes, b.gameLaunchTimes);
  EXPECT_EQ(a.raceLevel, b.raceLevel);
  EXPECT_EQ(a.playerLevel, b.playerLevel);
  EXPECT_EQ(a.coinCount, b.coinCount);
  EXPECT_EQ(a.totalCoinCountInHistory, b.totalCoinCountInHistory);
  EXPECT_EQ(a.diamondCount, b.diamondCount);
  EXPECT_EQ(a.exp, b.exp);
  EXPECT_EQ(a.slotCarLevels, b.slotCarLevels);
  EXPECT_EQ(a.giftBoxOnSlotIndexList, b.giftBoxOnSlotIndexList);
  EXPECT_EQ(a.maxUnlockCarLevel, b.maxUnlockCarLevel);
  EXPECT_EQ(a.currentSelectedCarLevel, b.currentSelectedCarLevel);
  ASSERT_EQ(a.carPurchaseRecorder.has_value(), b.carPurchaseRecorder.has_value());
  if (a.carPurchaseRecorder) {
    EXPECT_EQ(a.carPurchaseRecorder->Entries(), b.carPurchaseRecorder->Entries());
  }
  EXPECT_EQ(a.playerName, b.playerName);
  EXPECT_EQ(a.aiForwardSpeed, b.aiForwardSpeed);
  EXPECT_EQ(a.guideStep, b.guideStep);
  EXPECT_EQ(a.extraCarLevels, b.extraCarLevels);
  EXPECT_EQ(a.soundEnable, b.soundEnable);
  EXPECT_EQ(a.vibrationEnable, b.vibrationEnable);
  EXPECT_EQ(a.lastLeaveGameUTCTime, b.lastLeaveGameUTCTime);
  EXPECT_EQ(a.luckyWheelPlayedCount, b.luckyWheelPlayedCount);
  EXPECT_EQ(a.luckyWheelTodayWatchAdRemainedCount, b.luckyWheelTodayWatchAdRemainedCount);
  EXPECT_EQ(a.luckyWheelLastDrawDateTime, b.luckyWheelLastDrawDateTime);
  EXPECT_EQ(a.isAdsRemoved, b.isAdsRemoved);
  EXPECT_EQ(a.graphicQuality, b.graphicQuality);
  EXPECT_EQ(a.lastGetFreeDiamondUtcTime, b.lastGetFreeDiamondUtcTime);
  EXPECT_EQ(a.freeDiamondGetTimes, b.freeDiamondGetTimes);
}

class SaveFileTest : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path save;
  void SetUp() override {
    dir = game::testing::TestFolder::Root() /
          ("ty_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    save = dir / "save.config";
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST(SaveFileCodecTest, WritesPrettyJsonWithMembersInDeclarationOrder) {
  std::string json = SaveFileCodec::ToJson(Career());
  const std::vector<std::string> order = {
      "totalGameTime", "gameLaunchTimes", "raceLevel", "playerLevel", "coinCount", "totalCoinCountInHistory",
      "diamondCount", "exp", "slotCarLevels", "giftBoxOnSlotIndexList", "maxUnlockCarLevel",
      "currentSelectedCarLevel", "carPurchaseRecorder", "playerName", "aiForwardSpeed", "guideStep",
      "extraCarLevels", "soundEnable", "vibrationEnable", "lastLeaveGameUTCTime", "luckyWheelPlayedCount",
      "luckyWheelTodayWatchAdRemainedCount", "luckyWheelLastDrawDateTime", "isAdsRemoved", "graphicQuality",
      "lastGetFreeDiamondUtcTime", "freeDiamondGetTimes"};
  std::size_t at = 0;
  for (const auto& member : order) {
    std::size_t found = json.find("\n    \"" + member + "\":", at);
    ASSERT_NE(found, std::string::npos) << member << " missing or out of order";
    at = found;
  }
  auto parsed = nlohmann::json::parse(json);
  EXPECT_EQ(parsed["carPurchaseRecorder"]["keyList"], nlohmann::json::parse("[2, 1]"));
  EXPECT_EQ(parsed["carPurchaseRecorder"]["valueList"], nlohmann::json::parse("[2, 1]"));
  EXPECT_EQ(parsed["graphicQuality"], 2);
}

TEST(SaveFileCodecTest, ScramblesEveryByteWithTheFiveByteKey) {
  std::string json = SaveFileCodec::ToJson(Career());
  std::string bytes = SaveFileCodec::Encode(Career(), kKey);
  ASSERT_EQ(bytes.size(), json.size());
  for (std::size_t i = 0; i < bytes.size(); ++i)
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[i]), static_cast<std::uint8_t>(json[i]) ^ kKey.Reveal()[i % 5]) << i;
}

TEST(SaveFileCodecTest, ReadersAcceptAnyWhiteSpaceAndKeepDefaultsOfMissingMembers) {
  std::vector<std::string> corrections;
  PersistenceData d = SaveFileCodec::FromJson(
      "{\"raceLevel\":4,\r\n\t\"coinCount\" :  \"77\",\"unknownLater\":[1,{}],"
      "\"carPurchaseRecorder\":{\"keyList\":[3],\"valueList\":[9]}}",
      corrections);
  EXPECT_EQ(d.raceLevel, 4);
  EXPECT_EQ(d.coinCount, "77");
  EXPECT_EQ(d.carPurchaseRecorder->GetCount(3), 9);
  EXPECT_EQ(d.carPurchaseRecorder->GetCount(4), 0);
  EXPECT_EQ(d.playerName, "Player");
  EXPECT_EQ(d.slotCarLevels[0], 1);
  EXPECT_EQ(d.lastGetFreeDiamondUtcTime, -1);
  EXPECT_TRUE(corrections.empty());
}

TEST(SaveFileCodecTest, BrokenRecordsAreRefused) {
  const char* broken[] = {
      "",
      "[]",
      "{\"raceLevel\": \"4\"}",
      "{\"raceLevel\": 1.5}",
      "{\"diamondCount\": 3000000000}",
      "{\"totalGameTime\": -1}",
      "{\"soundEnable\": 1}",
      "{\"carPurchaseRecorder\": {\"keyList\": [1, 2], \"valueList\": [1]}}",
      "{\"carPurchaseRecorder\": {\"keyList\": [1, 1], \"valueList\": [1, 2]}}",
      "{\"slotCarLevels\": [1, \"x\"]}",
      "{\"raceLevel\": 4",
  };
  for (const char* json : broken) {
    std::vector<std::string> corrections;
    EXPECT_THROW(SaveFileCodec::FromJson(json, corrections), std::invalid_argument) << json;
  }
}

TEST_F(SaveFileTest, RoundTripKeepsTheWholeRecordIncludingPurchaseCounts) {
  ASSERT_TRUE(SaveFile::WriteAtomically(save, SaveFileCodec::Encode(Career(), kKey)));
  SaveLoadResult loaded = SaveFile::Load(save, kKey);
  ASSERT_EQ(loaded.status, SaveLoadResult::Status::Loaded) << loaded.problem;
  EXPECT_FALSE(loaded.NeedsBadCopy());
  ExpectSameRecord(loaded.data, Career());
  EXPECT_FALSE(fs::exists(dir / "save.config.tmp"));
}

TEST_F(SaveFileTest, MissingFileIsANewPlayer) {
  SaveLoadResult loaded = SaveFile::Load(save, kKey);
  EXPECT_EQ(loaded.status, SaveLoadResult::Status::Missing);
  EXPECT_FALSE(loaded.NeedsBadCopy());
}

TEST_F(SaveFileTest, CorruptFileIsUnreadableAndItsBytesCanBeKeptAside) {
  std::string bytes = SaveFileCodec::Encode(Career(), kKey);
  bytes[bytes.size() / 2] ^= 0x40;
  WriteFile(save, bytes);
  SaveLoadResult loaded = SaveFile::Load(save, kKey);
  EXPECT_EQ(loaded.status, SaveLoadResult::Status::Unreadable);
  EXPECT_TRUE(loaded.NeedsBadCopy());
  EXPECT_FALSE(loaded.problem.empty());
  EXPECT_EQ(loaded.data.raceLevel, 1);

  fs::path first = SaveFile::KeepBadCopy(save);
  EXPECT_EQ(first, dir / "save.config.bad");
  EXPECT_EQ(ReadFile(first), bytes);
  // An older copy is another career: it is never overwritten.
  EXPECT_EQ(SaveFile::KeepBadCopy(save), dir / "save.config.bad1");
  EXPECT_EQ(ReadFile(first), bytes);
}

TEST_F(SaveFileTest, FailedWriteLeavesTheOldSave) {
  std::string old = SaveFileCodec::Encode(Career(), kKey);
  ASSERT_TRUE(SaveFile::WriteAtomically(save, old));
  // The temporary file cannot be created: the write stops before touching the save.
  fs::create_directories(dir / "save.config.tmp");
  EXPECT_FALSE(SaveFile::WriteAtomically(save, "new"));
  EXPECT_EQ(ReadFile(save), old);
  // A temporary file left by a write that died halfway does not disturb the next write.
  fs::remove_all(dir / "save.config.tmp");
  WriteFile(dir / "save.config.tmp", "half a sa");
  EXPECT_TRUE(SaveFile::WriteAtomically(save, "new"));
  EXPECT_EQ(ReadFile(save), "new");
}

TEST(PersistenceDataCheckTest, OutOfRangeValuesAreNormalisedAndReported) {
  std::vector<std::string> corrections;
  PersistenceData d = SaveFileCodec::FromJson(
      "{\"slotCarLevels\":[3,2,1,0,0,0,0,0,0,0,0,0,9,9],\"giftBoxOnSlotIndexList\":[-1,2,12,11],"
      "\"diamondCount\":-4,\"maxUnlockCarLevel\":99,\"currentSelectedCarLevel\":0,\"graphicQuality\":7}",
      corrections);
  PersistenceDataCheck::Apply(d, 40, corrections);
  EXPECT_EQ(d.slotCarLevels, (std::array<int, 12>{3, 2, 1}));
  EXPECT_EQ(d.giftBoxOnSlotIndexList, (std::vector<int>{2, 11}));
  EXPECT_EQ(d.diamondCount, 0);
  EXPECT_EQ(d.maxUnlockCarLevel, 40);
  EXPECT_EQ(d.currentSelectedCarLevel, 40);
  EXPECT_EQ(d.graphicQuality, GraphicQuality::High);
  EXPECT_EQ(corrections.size(), 6u);

  std::vector<std::string> none;
  PersistenceData shortSlots = SaveFileCodec::FromJson("{\"slotCarLevels\":[4,4]}", none);
  EXPECT_EQ(shortSlots.slotCarLevels, (std::array<int, 12>{4, 4}));
  EXPECT_EQ(none.size(), 1u);

  std::vector<std::string> clean;
  PersistenceData good = Career();
  PersistenceDataCheck::Apply(good, 40, clean);
  EXPECT_TRUE(clean.empty());
  ExpectSameRecord(good, Career());
}

}  // namespace
}  // namespace game
