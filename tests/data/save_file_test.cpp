/*
 * Checks that a player's record survives being turned into scrambled JSON, written to disk and
 * read back, and that damage to it is either repaired or refused. The codec tests work on strings
 * in memory. The SaveFileTest fixture adds a private directory for the tests of atomic writes, bad
 * copies and size limits. Career() supplies the reference record, kKey scrambles it, and
 * ExpectSameRecord compares the result. Loading a record is followed by
 * PersistenceDataCheck::Apply, which appends to the same list of corrections as FromJson. Tests of
 * a full disk or a sudden death run that part in a forked child, and the parent inspects the files
 * once the child has ended.
 */
#include "data/save/save_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "data/save/persistence_data_check.h"
#include "data/save/persistence_data_members.h"
#include "data/save/tutorial_step.h"
#include "data/save/save_file_codec.h"
#include "data/save/save_writer.h"
#include "engine/core/log.h"
#include "test_support/test_folder.h"

namespace game {
namespace {
namespace fs = std::filesystem;

// Encode and Load must be given the same key. Its length of five is also what the scrambling test
// counts on when it picks the key byte with i % 5.
const SaveKey kKey(SaveKey::Bytes{0x3C, 0x81, 0x5F, 0x02, 0xE6});

// Binary mode keeps the bytes as they are on disk, so scrambled saves compare exactly. A file that
// cannot be opened yields an empty string rather than an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the path held, directly and without SaveFile, so a test can plant damaged,
// empty or oddly named files.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The values differ from the defaults where the tests depend on it (raceLevel 9 against 1, say),
// so a member lost on the way shows up. They also all lie within RecordLimits::Levels(40, 30): a
// later test expects the check to leave this record untouched.
PersistenceData Career() {
  PersistenceData d;
  // Above 2147483647, so a detour through a signed 32-bit number would change it.
  d.totalGameTime = 4000000000u;
  d.gameLaunchTimes = 12;
  d.raceLevel = 9;
  d.playerLevel = 7;
  // Thirty digits do not fit a 64-bit integer, which is why coins travel as text.
  d.coinCount = "123456789012345678901234567890";
  d.totalCoinCountInHistory = "999999999999999999999999999999999";
  d.diamondCount = 55;
  d.exp = "321";
  d.slotCarLevels = {5, 4, 0, 3, 3, 0, 0, 0, 0, 0, 0, 2};
  // Both slots hold a car in the list above (level 3 in slot 3, level 2 in slot 11). A gift box on
  // an empty slot would be dropped by the check.
  d.giftBoxOnSlotIndexList = {3, 11};
  d.maxUnlockCarLevel = 6;
  d.currentSelectedCarLevel = 5;
  d.unlockNoticeShownCarLevel = 5;  // car 6's notice is still owed
  CarPurchaseRecorder purchases;
  // Gives car 2 a count of 2 and car 1 a count of 1. The keys are saved in order of first
  // purchase, [2, 1], not sorted.
  purchases.Record(2);
  purchases.Record(2);
  purchases.Record(1);
  d.carPurchaseRecorder = purchases;
  // Quotes need escaping in JSON and the other letters take several bytes in UTF-8, so the name
  // exercises both.
  d.playerName = "Zoë \"Z\" 李";
  // A quarter is exact in binary, so the trip through decimal text can be compared with EXPECT_EQ
  // and no tolerance.
  d.aiForwardSpeed = 12.25f;
  d.guideStep = 3;
  d.extraCarLevels = {4, 2};
  d.soundEnable = false;
  d.musicVolume = 0.25f;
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

// Compares member by member so that a failure names the member that differs. A new member of the
// record has to be added here to be covered.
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
  EXPECT_EQ(a.unlockNoticeShownCarLevel, b.unlockNoticeShownCarLevel);
  // ASSERT rather than EXPECT because the entries are dereferenced next. It leaves only this
  // helper: the remaining members go uncompared, but the calling test runs on.
  ASSERT_EQ(a.carPurchaseRecorder.has_value(), b.carPurchaseRecorder.has_value());
  if (a.carPurchaseRecorder) {
    EXPECT_EQ(a.carPurchaseRecorder->Entries(), b.carPurchaseRecorder->Entries());
  }
  EXPECT_EQ(a.playerName, b.playerName);
  EXPECT_EQ(a.aiForwardSpeed, b.aiForwardSpeed);
  EXPECT_EQ(a.guideStep, b.guideStep);
  EXPECT_EQ(a.extraCarLevels, b.extraCarLevels);
  EXPECT_EQ(a.soundEnable, b.soundEnable);
  EXPECT_EQ(a.musicVolume, b.musicVolume);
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

// Gives each test an empty directory of its own. A forked child inherits the paths already worked
// out, so parent and child act on the same save.
class SaveFileTest : public ::testing::Test {
 protected:
  fs::path dir;
  fs::path save;
  void SetUp() override {
    // The test's name and the process id keep test programs running at the same time out of each
    // other's files.
    dir = game::testing::TestFolder::Root() /
          ("ty_save_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    // A process id can come round again, so a directory left by an earlier crashed run may already
    // be here. Its files would upset the exact listings the tests expect.
    fs::remove_all(dir);
    fs::create_directories(dir);
    save = dir / "save.config";
  }
  // Forked children must not get this far, or they would delete the files the parent is about to
  // inspect. They end by _exit or SIGKILL instead.
  void TearDown() override { fs::remove_all(dir); }

  // Directory order is unspecified, hence the sort. It goes by characters, so "save.config.bad100"
  // comes before "save.config.bad98".
  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Collects warnings and errors while it lives.
struct LogCapture {
  std::vector<std::string> lines;
  // The sink holds a pointer to this object, so a capture has to stay where it was built until it
  // is destroyed.
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
      if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) lines.emplace_back(message);
    });
  }
  // Installs an empty sink instead of the one before it, so an inner capture would also end the
  // outer one.
  ~LogCapture() { engine::Log::SetSink({}); }
  bool Has(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  }
};

TEST(SaveFileCodecTest, WritesPrettyJsonWithMembersInDeclarationOrder) {
  std::string json = SaveFileCodec::ToJson(Career());
  const std::vector<std::string> order = {
      "totalGameTime", "gameLaunchTimes", "raceLevel", "playerLevel", "coinCount", "totalCoinCountInHistory",
      "diamondCount", "exp", "slotCarLevels", "giftBoxOnSlotIndexList", "maxUnlockCarLevel",
      "currentSelectedCarLevel", "carPurchaseRecorder", "playerName", "aiForwardSpeed", "guideStep",
      "extraCarLevels", "soundEnable", "musicVolume", "effectsVolume", "vibrationEnable", "lastLeaveGameUTCTime", "luckyWheelPlayedCount",
      "luckyWheelTodayWatchAdRemainedCount", "luckyWheelLastDrawDateTime", "isAdsRemoved", "graphicQuality",
      "lastGetFreeDiamondUtcTime", "freeDiamondGetTimes", "reducedMotion", "interfaceScalePercent",
      "unlockNoticeShownCarLevel"};
  // Each search starts where the last member was found, so a member that appears too early is not
  // found any more and fails the test.
  std::size_t at = 0;
  for (const auto& member : order) {
    // Four spaces after the line break match only members of the record itself. The nested keyList
    // and valueList are indented by eight and cannot be mistaken for one.
    std::size_t found = json.find("\n    \"" + member + "\":", at);
    ASSERT_NE(found, std::string::npos) << member << " missing or out of order";
    at = found;
  }
  // The values are compared after parsing, so these checks do not depend on how the lists are laid
  // out.
  auto parsed = nlohmann::json::parse(json);
  EXPECT_EQ(parsed["carPurchaseRecorder"]["keyList"], nlohmann::json::parse("[2, 1]"));
  EXPECT_EQ(parsed["carPurchaseRecorder"]["valueList"], nlohmann::json::parse("[2, 1]"));
  EXPECT_EQ(parsed["graphicQuality"], 2);
}

TEST(SaveFileCodecTest, ScramblesEveryByteWithTheFiveByteKey) {
  std::string json = SaveFileCodec::ToJson(Career());
  std::string bytes = SaveFileCodec::Encode(Career(), kKey);
  // XOR keeps the length: byte i of the JSON meets key byte i % 5. The opening brace 0x7B with key
  // byte 0x3C becomes 0x47, and the same step turns it back.
  ASSERT_EQ(bytes.size(), json.size());
  for (std::size_t i = 0; i < bytes.size(); ++i)
    ASSERT_EQ(static_cast<std::uint8_t>(bytes[i]), static_cast<std::uint8_t>(json[i]) ^ kKey.Reveal()[i % 5]) << i;
}

TEST(SaveFileCodecTest, ReadersAcceptAnyWhiteSpaceAndKeepDefaultsOfMissingMembers) {
  // Stays empty in this test: a missing member takes its default and an unknown one is skipped,
  // and neither counts as a repair.
  std::vector<std::string> corrections;
  PersistenceData d = SaveFileCodec::FromJson(
      "{\"raceLevel\":4,\r\n\t\"coinCount\" :  \"77\",\"unknownLater\":[1,{}],"
      "\"carPurchaseRecorder\":{\"keyList\":[3],\"valueList\":[9]}}",
      corrections);
  EXPECT_EQ(d.raceLevel, 4);
  EXPECT_EQ(d.coinCount, "77");
  EXPECT_EQ(d.carPurchaseRecorder->GetCount(3), 9);
  // A car without an entry counts as bought zero times.
  EXPECT_EQ(d.carPurchaseRecorder->GetCount(4), 0);
  EXPECT_EQ(d.playerName, "Player");
  EXPECT_EQ(d.slotCarLevels[0], 1);
  EXPECT_EQ(d.lastGetFreeDiamondUtcTime, -1);
  EXPECT_EQ(d.musicVolume, 1) << "a save from before the music switch plays music";
  // A save from before the effects level, the reduced motion and the text size has them at their defaults.
  EXPECT_EQ(d.effectsVolume, 1);
  EXPECT_FALSE(d.reducedMotion);
  EXPECT_EQ(d.interfaceScalePercent, 100);
  EXPECT_TRUE(corrections.empty());
}

TEST(SaveFileCodecTest, BrokenRecordsAreRefused) {
  // Some of these are not JSON at all: the empty text, NaN, Infinity, the missing brace. The
  // others parse but have the wrong shape, such as a fraction in a whole number, a number for a
  // switch, lists of unequal length or a key given twice.
  const char* broken[] = {
      "",
      "[]",
      "{\"raceLevel\": \"4\"}",
      "{\"raceLevel\": 1.5}",
      "{\"raceLevel\": NaN}",
      "{\"musicVolume\": Infinity}",
      "{\"slotCarLevels\": [1, 2.5]}",
      "{\"soundEnable\": 1}",
      "{\"carPurchaseRecorder\": {\"keyList\": [1, 2], \"valueList\": [1]}}",
      "{\"carPurchaseRecorder\": {\"keyList\": [1, 1], \"valueList\": [1, 2]}}",
      "{\"slotCarLevels\": [1, \"x\"]}",
      "{\"raceLevel\": 4",
  };
  for (const char* json : broken) {
    std::vector<std::string> corrections;
    // Only std::invalid_argument or a type derived from it passes, so an exception type of the
    // JSON parser's own must not escape from FromJson.
    EXPECT_THROW(SaveFileCodec::FromJson(json, corrections), std::invalid_argument) << json;
  }
}

// A whole number its field's type cannot hold is one value out of range like any other: it is
// brought to the nearest value the member may keep and described, and the rest of the record loads.
TEST(SaveFileCodecTest, WholeNumbersBeyondTheirTypeAreRepairedInPlace) {
  // The value is JSON text, so it can hold numbers no C++ field could carry. The predicate sees
  // the record after both FromJson and the check.
  struct Case {
    const char* member;
    const char* value;
    std::function<bool(const PersistenceData&)> repaired;
  };
  // Single numbers go to the nearest bound: 4294967296 for graphicQuality gives High, where
  // cutting it to 32 bits would give 0. List entries are not clamped: a car level that is too
  // large empties its slot, and a bad gift box or waiting car is removed.
  const Case cases[] = {
      {"playerLevel", "2147483648", [](const PersistenceData& d) { return d.playerLevel == 30; }},
      {"raceLevel", "-2147483649", [](const PersistenceData& d) { return d.raceLevel == 1; }},
      {"totalGameTime", "-1", [](const PersistenceData& d) { return d.totalGameTime == 0; }},
      {"gameLaunchTimes", "-1", [](const PersistenceData& d) { return d.gameLaunchTimes == 0; }},
      {"gameLaunchTimes", "4294967296", [](const PersistenceData& d) { return d.gameLaunchTimes == 4294967295u; }},
      {"diamondCount", "3000000000", [](const PersistenceData& d) { return d.diamondCount == 2147483647; }},
      {"diamondCount", "99999999999999999999999", [](const PersistenceData& d) { return d.diamondCount == 2147483647; }},
      // A career past its first race goes on with the garage's lessons.
      {"guideStep", "-99999999999", [](const PersistenceData& d) { return d.guideStep == TutorialStep::PurchaseFirstCar; }},
      {"graphicQuality", "4294967296", [](const PersistenceData& d) { return d.graphicQuality == GraphicQuality::High; }},
      {"slotCarLevels", "[2147483648, 3]",
       [](const PersistenceData& d) { return d.slotCarLevels == std::array<int, 12>{0, 3}; }},
      {"giftBoxOnSlotIndexList", "[4294967296]", [](const PersistenceData& d) { return d.giftBoxOnSlotIndexList.empty(); }},
      {"extraCarLevels", "[2, -2147483649]", [](const PersistenceData& d) { return d.extraCarLevels == std::vector<int>{2}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0}: {1}", c.member, c.value));
    // One member of an otherwise sound career is replaced, so the checks at the end can tell that
    // the damage stayed local.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(SaveFileCodec::ToJson(Career()));
    json[c.member] = nlohmann::ordered_json::parse(c.value);
    std::vector<std::string> corrections;
    PersistenceData d;
    ASSERT_NO_THROW(d = SaveFileCodec::FromJson(json.dump(), corrections));
    // The first limit is the highest car level, the second the highest player level. For
    // playerLevel this second step is what brings the value down to 30.
    PersistenceDataCheck::Apply(d, RecordLimits::Levels(40, 30), corrections);
    EXPECT_TRUE(c.repaired(d));
    ASSERT_FALSE(corrections.empty());
    // Both steps add to one list, so its first entry is the earliest repair and has to name the
    // damaged member.
    EXPECT_NE(corrections.front().find(c.member), std::string::npos) << corrections.front();
    EXPECT_EQ(d.coinCount, Career().coinCount);  // the rest of the career is there
    EXPECT_EQ(d.playerName, Career().playerName);
  }
}

TEST_F(SaveFileTest, RoundTripKeepsTheWholeRecordIncludingPurchaseCounts) {
  ASSERT_TRUE(SaveFile::WriteAtomically(save, SaveFileCodec::Encode(Career(), kKey)));
  SaveLoadResult loaded = SaveFile::Load(save, kKey);
  ASSERT_EQ(loaded.status, SaveLoadResult::Status::Loaded) << loaded.problem;
  EXPECT_FALSE(loaded.NeedsBadCopy());
  ExpectSameRecord(loaded.data, Career());
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.config"});  // no temporary file left
}

// Missing is kept apart from Unreadable because there are no bytes to set aside when no file
// exists.
TEST_F(SaveFileTest, MissingFileIsANewPlayer) {
  SaveLoadResult loaded = SaveFile::Load(save, kKey);
  EXPECT_EQ(loaded.status, SaveLoadResult::Status::Missing);
  EXPECT_FALSE(loaded.NeedsBadCopy());
}

TEST_F(SaveFileTest, CorruptFileIsUnreadableAndItsBytesCanBeKeptAside) {
  std::string bytes = SaveFileCodec::Encode(Career(), kKey);
  // Scrambling is an XOR, so flipping one bit here flips the same bit of the decoded text and
  // leaves the length as it was.
  bytes[bytes.size() / 2] ^= 0x40;
  WriteFile(save, bytes);
  SaveLoadResult loaded = SaveFile::Load(save, kKey);
  EXPECT_EQ(loaded.status, SaveLoadResult::Status::Unreadable);
  EXPECT_TRUE(loaded.NeedsBadCopy());
  EXPECT_FALSE(loaded.problem.empty());
  // The default, not the career's 9: a failed load hands out a fresh record and no half-read one.
  EXPECT_EQ(loaded.data.raceLevel, 1);

  // The save is copied, not moved, which is why a second call below can copy it again under the
  // next name.
  fs::path first = SaveFile::KeepBadCopy(save);
  EXPECT_EQ(first, dir / "save.config.bad");
  EXPECT_EQ(ReadFile(first), bytes);
  // An older copy is another career: it is never overwritten.
  EXPECT_EQ(SaveFile::KeepBadCopy(save), dir / "save.config.bad1");
  EXPECT_EQ(ReadFile(first), bytes);
}

TEST_F(SaveFileTest, OnlyTheNewestBadCopiesAreKeptAndTheNewOneNeverReplacesAnother) {
  WriteFile(save, "career 100");
  // Copies up to .bad99 from earlier runs, and a file that only looks like one.
  WriteFile(dir / "save.config.bad", "career 0");
  // With the plain .bad, which ranks as the oldest, this makes 100 copies.
  for (int n = 1; n <= 99; ++n) WriteFile(dir / fmt::format("save.config.bad{0}", n), fmt::format("career {0}", n));
  WriteFile(dir / "save.config.badx", "not a copy");
  LogCapture log;
  // The new number is one above the highest in use. Age goes by that number and not by name order,
  // so 100, 99 and 98 stay.
  EXPECT_EQ(SaveFile::KeepBadCopy(save, 3), dir / "save.config.bad100");
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"save.config", "save.config.bad100", "save.config.bad98",
                                                   "save.config.bad99", "save.config.badx"}));
  EXPECT_EQ(ReadFile(dir / "save.config.bad100"), "career 100");
  EXPECT_EQ(ReadFile(dir / "save.config.bad99"), "career 99");
  EXPECT_TRUE(log.Has("save.config.bad97; the newest 3 are kept")) << log.lines.size();
  EXPECT_TRUE(log.Has("save.config.bad; the newest 3 are kept"));
  // Of 101 copies 3 stay. The dropped ones are .bad and .bad1 to .bad97, which makes 98.
  EXPECT_EQ(log.lines.size(), 98u);  // one line per dropped copy

  WriteFile(save, "career 101");
  // The window moves on by one: 101 joins 100 and 99, and 98 goes.
  EXPECT_EQ(SaveFile::KeepBadCopy(save, 3), dir / "save.config.bad101");
  EXPECT_EQ(ReadFile(dir / "save.config.bad101"), "career 101");
  EXPECT_FALSE(fs::exists(dir / "save.config.bad98"));
  EXPECT_EQ(SaveFile::BadCopies(save).size(), 3u);
}

// A full disk cuts a copy short: the cut copy is removed, and empty copies left by older runs are
// neither counted nor kept, so the rotation never pushes out a real copy for them.
TEST_F(SaveFileTest, ACopyCutShortByAFullDiskNeverTakesThePlaceOfARealOne) {
  WriteFile(dir / "save.config.bad", "career 0");
  const std::string career(4096, 'c');
  WriteFile(save, career);
  // The size limit is set in a child because it holds for the whole process, and a lowered hard
  // limit cannot be raised again without privileges.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Files of this process may not grow past 100 bytes: the copy fails part way.
    ::signal(SIGXFSZ, SIG_IGN);
    // Soft and hard limit. With SIGXFSZ ignored, a write past 100 bytes fails with an error the
    // code can handle instead of ending the process, and the 4096-byte career runs into it.
    rlimit limit{100, 100};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(SaveFile::KeepBadCopy(save, 3).empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child exits with 0 only if KeepBadCopy returned an empty path, its sign of failure.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy should have failed";
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"save.config", "save.config.bad"}));

  // Three empty copies of earlier full-disk runs, newer than the real one.
  for (int n = 1; n <= 3; ++n) WriteFile(dir / fmt::format("save.config.bad{0}", n), "");
  EXPECT_EQ(SaveFile::BadCopies(save).size(), 1u);
  // The number 1 is free again although an empty .bad1 was there, since only the real copy counts
  // and the plain .bad ranks below 1. Keeping two then leaves room for both the old career and the
  // new one.
  EXPECT_EQ(SaveFile::KeepBadCopy(save, 2), dir / "save.config.bad1");
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"save.config", "save.config.bad", "save.config.bad1"}));
  EXPECT_EQ(ReadFile(dir / "save.config.bad"), "career 0");
  EXPECT_EQ(ReadFile(dir / "save.config.bad1"), career);
}

TEST_F(SaveFileTest, TheWriterNeverWritesWhatTheReaderWouldRefuseAsTooLarge) {
  const std::string old = SaveFileCodec::Encode(Career(), kKey);
  ASSERT_TRUE(SaveFile::WriteAtomically(save, old));
  // Ten bytes of room: enough to reach the limit exactly further down, while one byte more than
  // the limit is refused here.
  const std::uintmax_t limit = old.size() + 10;
  {
    LogCapture log;
    EXPECT_FALSE(SaveFile::WriteAtomically(save, std::string(limit + 1, 'x'), limit));
    EXPECT_TRUE(log.Has("more than the " + std::to_string(limit) + " a save may hold; the previous save is kept"));
  }
  EXPECT_EQ(ReadFile(save), old);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.config"});
  // Exactly at the limit both sides agree.
  PersistenceData padded = Career();
  // Adds ten plain letters. Each takes one byte in the JSON and one after scrambling, so the file
  // comes out at exactly the limit.
  padded.playerName += std::string(limit - old.size(), 'n');
  const std::string full = SaveFileCodec::Encode(padded, kKey);
  ASSERT_EQ(full.size(), limit);
  ASSERT_TRUE(SaveFile::WriteAtomically(save, full, limit));
  EXPECT_EQ(SaveFile::Load(save, kKey, limit).status, SaveLoadResult::Status::Loaded);
  // The same file, one byte over what this reader allows: the limit is inclusive on both sides,
  // and passing it makes a save unreadable, not missing.
  EXPECT_EQ(SaveFile::Load(save, kKey, limit - 1).status, SaveLoadResult::Status::Unreadable);
  // The game's own limit is the default of both.
  EXPECT_FALSE(SaveFile::WriteAtomically(save, std::string(SaveSettings::MaximumFileBytes + 1, ' ')));
}

TEST_F(SaveFileTest, LongListsAreWrittenOnTheLineOfTheirMember) {
  // A late career with a long queue of won cars: pretty printing one entry per line would make
  // the file several times larger than what was read.
  PersistenceData d = Career();
  d.extraCarLevels.assign(200000, 7);
  const std::string json = SaveFileCodec::ToJson(d);
  // An entry takes two bytes ("7,"), so 400000 for the list and 4096 for the rest. On lines of
  // their own, with a break and eight spaces, the entries would take about 11 bytes each, some 2.2
  // million in all.
  EXPECT_LT(json.size(), 2 * 200000 + 4096);
  EXPECT_NE(json.find("\n    \"extraCarLevels\": [7,7,"), std::string::npos);
  // Objects are still spread over lines; only the lists inside them stay on one.
  EXPECT_NE(json.find("\n    \"carPurchaseRecorder\": {\n        \"keyList\": [2,1],\n        \"valueList\": [2,1]\n    },"),
            std::string::npos);
  std::vector<std::string> corrections;
  EXPECT_EQ(SaveFileCodec::FromJson(json, corrections).extraCarLevels, d.extraCarLevels);
}

TEST_F(SaveFileTest, AWriteKilledBeforeTheRenameLeavesTheOldSaveReadable) {
  const std::string old = SaveFileCodec::Encode(Career(), kKey);
  ASSERT_TRUE(SaveFile::WriteAtomically(save, old));
  PersistenceData newer = Career();
  newer.raceLevel = 10;
  const std::string next = SaveFileCodec::Encode(newer, kKey);
  // The process has to die for real, so the write runs in a child. The two share the disk but not
  // memory, and the parent judges by the files alone.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The new bytes are on disk in the temporary file when the process dies.
    SaveFile::WriteAtomically(save, next, SaveSettings::MaximumFileBytes, [] { ::raise(SIGKILL); });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Makes sure the hook was reached. Had the write ended without calling it, the child would have
  // exited normally and the test would prove nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  SaveLoadResult loaded = SaveFile::Load(save, kKey);
  ASSERT_EQ(loaded.status, SaveLoadResult::Status::Loaded) << loaded.problem;
  EXPECT_EQ(loaded.data.raceLevel, 9);
  ASSERT_EQ(FileNames().size(), 2u);  // the save and the dead write's temporary file
  // The second name is the temporary file as long as its name sorts after save.config. It holds
  // the complete new bytes, so only the rename was still to come.
  EXPECT_EQ(ReadFile(dir / FileNames()[1]), next);

  // The next write is not disturbed by it, and the leftover is cleaned away.
  EXPECT_TRUE(SaveFile::WriteAtomically(save, next));
  SaveFile::RemoveStaleTemporaries(save);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.config"});
  EXPECT_EQ(SaveFile::Load(save, kKey).data.raceLevel, 10);
}

// The game killed at any moment while its worker writes save after save (in the middle of the
// bytes, at a flush, about the rename): what is on disk is a whole save, the last one or an earlier one.
TEST_F(SaveFileTest, AGameKilledWhileItsWorkerWritesLeavesAReadableSave) {
  ASSERT_TRUE(SaveFile::WriteAtomically(save, SaveFileCodec::Encode(Career(), kKey)));
  int killedMidWrite = 0;
  // Microseconds between the first finished save and the kill, spread out so that the kill falls
  // at different points of a write.
  for (int delayMicros : {0, 50, 150, 300, 600, 1000, 1700, 2500, 4000}) {
    // The child reports over this pipe that its first save is done. Without it a short delay could
    // kill the child before it had written anything.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Long records (a long list of waiting cars), so each write takes a while; the worker is
      // handed the next one while it writes, so it writes one after another.
      PersistenceData d = Career();
      d.extraCarLevels.assign(20000, 7);
      // The callback does the writing for the writer, while the loop below goes on encoding the
      // next record.
      SaveWriter writer([this](std::string_view bytes) { return SaveFile::WriteAtomically(save, bytes); });
      // Never ends by itself, so the child cannot run on into the parent's code. Only the kill
      // below stops it.
      for (int level = 10;; ++level) {
        d.raceLevel = level;
        writer.Submit(SaveFileCodec::Encode(d, kKey));
        // Just the first save is waited for, which puts level 10 on disk before the byte is sent.
        // Later ones are handed over without a flush so that they overlap with the writing.
        if (level == 10) {
          writer.Flush();
          (void)!::write(ready[1], "r", 1);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    // Blocks until the child reports. The parent has closed its own write end, so if the child
    // dies early the read returns 0 instead of waiting for ever.
    EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "the child never wrote";
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(delayMicros));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    // The child has to be gone before the save is loaded, or it might still be changing the files.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    SaveLoadResult loaded = SaveFile::Load(save, kKey);
    ASSERT_EQ(loaded.status, SaveLoadResult::Status::Loaded) << "killed after " << delayMicros << " us: " << loaded.problem;
    EXPECT_GE(loaded.data.raceLevel, 10);
    killedMidWrite += FileNames().size() > 1 ? 1 : 0;  // a temporary file left behind
    // Clears the leftover so that the next round's file count speaks only for its own kill.
    SaveFile::RemoveStaleTemporaries(save);
  }
  EXPECT_EQ(FileNames(), std::vector<std::string>{"save.config"});
  // Not asserted (it depends on the machine's timing), but kept in the test's report.
  RecordProperty("killedDuringAWrite", killedMidWrite);
}

TEST(SaveFileCodecTest, NumbersThatAreNotFiniteAreNeverWrittenAndRepairedOnLoad) {
  struct Case {
    const char* json;
    float aiForwardSpeed;
    double lastLeave;
    bool corrected;
  };
  // A float ends near 3.4028e38, so 1e39 and -3.5e38 do not fit and become 0, not the nearest
  // float. 3.4e38 fits, as does 1e308 in a double, so the last case is left alone and nothing is
  // reported.
  const Case cases[] = {
      {"{\"raceLevel\": 3, \"aiForwardSpeed\": 1e39}", 0, 0, true},
      {"{\"raceLevel\": 3, \"aiForwardSpeed\": -3.5e38}", 0, 0, true},
      {"{\"raceLevel\": 3, \"aiForwardSpeed\": null}", 0, 0, true},
      {"{\"raceLevel\": 3, \"aiForwardSpeed\": 70.5, \"lastLeaveGameUTCTime\": null}", 70.5f, 0, true},
      {"{\"raceLevel\": 3, \"aiForwardSpeed\": 3.4e38, \"lastLeaveGameUTCTime\": 1e308}", 3.4e38f, 1e308, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<std::string> corrections;
    PersistenceData d = SaveFileCodec::FromJson(c.json, corrections);
    EXPECT_EQ(d.raceLevel, 3);  // the career is kept
    EXPECT_EQ(d.aiForwardSpeed, c.aiForwardSpeed);
    EXPECT_EQ(d.lastLeaveGameUTCTime, c.lastLeave);
    EXPECT_EQ(corrections.size(), c.corrected ? 1u : 0u);
  }

  PersistenceData broken = Career();
  broken.aiForwardSpeed = std::numeric_limits<float>::infinity();
  broken.lastLeaveGameUTCTime = std::nan("");
  broken.lastGetFreeDiamondUtcTime = -std::numeric_limits<double>::infinity();
  const std::string json = SaveFileCodec::ToJson(broken);
  // The JSON library writes a number that is not finite as null, so a null here would mean that
  // one slipped through.
  EXPECT_EQ(json.find("null,"), std::string::npos) << json;
  std::vector<std::string> corrections;
  PersistenceData reread = SaveFileCodec::FromJson(json, corrections);
  // The values were already replaced when writing, so reading finds nothing to repair. Each went
  // to its member's default, which is -1 for the free diamond time and 0 for the other two.
  EXPECT_TRUE(corrections.empty());
  EXPECT_EQ(reread.aiForwardSpeed, 0);
  EXPECT_EQ(reread.lastLeaveGameUTCTime, 0);
  EXPECT_EQ(reread.lastGetFreeDiamondUtcTime, -1);
  EXPECT_EQ(reread.raceLevel, Career().raceLevel);
}

TEST(PersistenceDataCheckTest, OutOfRangeValuesAreNormalisedAndReported) {
  std::vector<std::string> corrections;
  // The slot list has 14 entries for 12 slots, so the last two are cut. Of the gift boxes, -1 and
  // 12 lie outside slots 0 to 11.
  PersistenceData d = SaveFileCodec::FromJson(
      "{\"slotCarLevels\":[3,2,1,0,0,0,0,0,0,0,0,0,9,9],\"giftBoxOnSlotIndexList\":[-1,2,12,11],"
      "\"diamondCount\":-4,\"maxUnlockCarLevel\":99,\"currentSelectedCarLevel\":0,\"graphicQuality\":7,"
      "\"musicVolume\":7}",
      corrections);
  PersistenceDataCheck::Apply(d, RecordLimits::Levels(40, 0), corrections);
  EXPECT_EQ(d.slotCarLevels, (std::array<int, 12>{3, 2, 1}));
  EXPECT_EQ(d.giftBoxOnSlotIndexList, (std::vector<int>{2}));  // slot 11 holds no car to wrap
  EXPECT_EQ(d.diamondCount, 0);
  EXPECT_EQ(d.maxUnlockCarLevel, 40);
  // A selected level of 0 goes to the highest unlocked car rather than to the nearest valid level.
  // That level has to be repaired first, from 99 to 40, for this to come out as 40.
  EXPECT_EQ(d.currentSelectedCarLevel, 40);
  // A save from before the notices were noted: its cars were all announced, and that is no repair.
  EXPECT_EQ(d.unlockNoticeShownCarLevel, 40);
  EXPECT_EQ(d.graphicQuality, GraphicQuality::High);
  EXPECT_EQ(d.musicVolume, 1);
  EXPECT_EQ(corrections.size(), 8u);

  std::vector<std::string> none;
  // Two entries for 12 slots: the others are filled up as empty, and that counts as one
  // correction.
  PersistenceData shortSlots = SaveFileCodec::FromJson("{\"slotCarLevels\":[4,4]}", none);
  EXPECT_EQ(shortSlots.slotCarLevels, (std::array<int, 12>{4, 4}));
  EXPECT_EQ(none.size(), 1u);

  std::vector<std::string> clean;
  PersistenceData good = Career();
  PersistenceDataCheck::Apply(good, RecordLimits::Levels(40, 30), clean);
  EXPECT_TRUE(clean.empty());
  ExpectSameRecord(good, Career());
}

// Every number of the record is bounded on both sides, whatever a hand edit or a long career left in it.
TEST(PersistenceDataCheckTest, EveryNumberKeepsItsRangeAboveAndBelow) {
  for (bool top : {false, true}) {
    PersistenceData d = Career();
    // Goes through the table of members, so a new number is covered without changing this test.
    PersistenceDataMembers::ForEach([&](const auto& member) {
      // Members without bounds, such as texts and lists, are skipped at compile time. Enums take
      // their extremes from int, because numeric_limits knows nothing of an enum. The lower
      // extreme is lowest(), since min() of a float is a tiny positive number.
      if constexpr (requires { member.low; }) {
        using T = std::decay_t<decltype(d.*member.field)>;
        if constexpr (std::is_enum_v<T>)
          d.*member.field = static_cast<T>(top ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
        else
          d.*member.field = top ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
      }
    });
    std::vector<std::string> corrections;
    PersistenceDataCheck::Apply(d, RecordLimits::Levels(40, 30), corrections);
    PersistenceDataMembers::ForEach([&](const auto& member) {
      if constexpr (requires { member.low; }) {
        SCOPED_TRACE(fmt::format("{0} at the {1} of its type", member.name, top ? "top" : "bottom"));
        EXPECT_FALSE(d.*member.field < member.low);
        EXPECT_FALSE(d.*member.field > member.high);
      }
    });
    // The limits passed in can be tighter than the member's own range: the top ends at the 30
    // given above.
    EXPECT_EQ(d.playerLevel, top ? 30 : 1);
    EXPECT_EQ(d.guideStep, top ? TutorialStep::Finished : 0);
    EXPECT_EQ(d.musicVolume, top ? 1.0f : 0.0f);
    std::vector<std::string> again;
    PersistenceDataCheck::Apply(d, RecordLimits::Levels(40, 30), again);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(again.empty()) << again.front();
  }
}

// What the tables and settings bound is repaired once they are known; the player keeps every
// valid car, count and level.
TEST(PersistenceDataCheckTest, ValuesTheTablesBoundAreRepairedNotDiscarded) {
  PersistenceData d = Career();
  d.playerLevel = 2147483647;
  d.raceLevel = -3;
  // 999 is above the highest car level and -2 below zero, so both slots are emptied rather than
  // given a level 40 car.
  d.slotCarLevels = {999, 4, -2, 3, 3, 0, 0, 0, 0, 0, 0, 2};
  // Slots 0 and 2 lose their cars to the repair, so only the box on slot 3 survives. That takes
  // the cars being repaired before the boxes.
  d.giftBoxOnSlotIndexList = {0, 2, 3};
  d.maxUnlockCarLevel = 999;
  d.currentSelectedCarLevel = 999;
  d.unlockNoticeShownCarLevel = 998;
  d.extraCarLevels = {4, 0, 77, -1, 2};
  CarPurchaseRecorder purchases;
  purchases.Set(1, 3);
  // A negative count drops the whole entry, and so does car 500 on the next line, which no table
  // knows. Cars 1 and 3 keep theirs.
  purchases.Set(2, -40);
  purchases.Set(500, 2);
  purchases.Set(3, 1);
  d.carPurchaseRecorder = purchases;
  d.aiForwardSpeed = 500;
  d.luckyWheelPlayedCount = -1;
  d.freeDiamondGetTimes = -7;
  d.guideStep = -2;

  std::vector<std::string> before;
  PersistenceData early = d;
  // Default limits leave upper bounds from the tables open: 999 stays, while negative values are
  // already repaired. The check can therefore run once early and again when the tables are loaded.
  PersistenceDataCheck::Apply(early, RecordLimits(), before);  // no tables yet: only what needs none
  EXPECT_EQ(early.maxUnlockCarLevel, 999);
  EXPECT_EQ(early.slotCarLevels[0], 999);
  EXPECT_EQ(early.slotCarLevels[2], 0);
  EXPECT_EQ(early.raceLevel, 1);

  std::vector<std::string> corrections;
  RecordLimits limits = RecordLimits::Levels(40, 30);
  // Speed bounds are not part of Levels() and have to be set separately. The 500 above is cut to
  // 76.
  limits.minAiForwardSpeed = 65;
  limits.maxAiForwardSpeed = 76;
  PersistenceDataCheck::Apply(d, limits, corrections);
  EXPECT_EQ(d.playerLevel, 30);
  EXPECT_EQ(d.raceLevel, 1);
  EXPECT_EQ(d.slotCarLevels, (std::array<int, 12>{0, 4, 0, 3, 3, 0, 0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(d.giftBoxOnSlotIndexList, (std::vector<int>{3}));
  EXPECT_EQ(d.maxUnlockCarLevel, 40);
  EXPECT_EQ(d.currentSelectedCarLevel, 40);
  EXPECT_EQ(d.unlockNoticeShownCarLevel, 40) << "no notice is owed for a car above the highest";
  EXPECT_EQ(d.extraCarLevels, (std::vector<int>{4, 2}));
  // The two lists are the saved form of the counts and are brought up to date by this call, so
  // they are compared only after it.
  d.carPurchaseRecorder->OnBeforeSerialize();
  EXPECT_EQ(d.carPurchaseRecorder->keyList, (std::vector<int>{1, 3}));
  EXPECT_EQ(d.carPurchaseRecorder->valueList, (std::vector<int>{3, 1}));
  EXPECT_EQ(d.aiForwardSpeed, 76);
  EXPECT_EQ(d.luckyWheelPlayedCount, 0);
  EXPECT_EQ(d.freeDiamondGetTimes, 0);
  EXPECT_EQ(d.guideStep, 0);
  EXPECT_FALSE(corrections.empty());

  // A gift car above the highest unlocked level is a car the game can give; a fresh 0 speed stays
  // for the opponents' system to raise.
  PersistenceData owned;
  owned.slotCarLevels = {1, 2};
  owned.maxUnlockCarLevel = 1;
  owned.currentSelectedCarLevel = 1;
  std::vector<std::string> ownedCorrections;
  // The car of level 2 passes because it is held against the highest level there is, 40, and not
  // against the unlocked level 1. The speed of 0 is exempt from the minimum of 65.
  PersistenceDataCheck::Apply(owned, limits, ownedCorrections);
  EXPECT_EQ(owned.maxUnlockCarLevel, 1);
  EXPECT_EQ(owned.aiForwardSpeed, 0);
  EXPECT_TRUE(ownedCorrections.empty());

  // Repairing twice changes nothing more.
  std::vector<std::string> again;
  PersistenceDataCheck::Apply(d, limits, again);
  EXPECT_TRUE(again.empty());
}

}  // namespace
}  // namespace game
