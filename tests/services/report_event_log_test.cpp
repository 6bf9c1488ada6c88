// The analytics events: their names and parameters as the event log keeps them, parsed back line
// by line; the log's rotation and bound; and the lines a short scripted session leaves behind.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/car_unlocked_event_args.h"
#include "core/events/player_level_up_event_args.h"
#include "core/game_exception.h"
#include "core/settings/report_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "engine/app/data_folder_lock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "services/report/appsflyer_init.h"
#include "services/report/attribution_sdk.h"
#include "services/report/device_identifier.h"
#include "services/report/report_event_system.h"
#include "services/report/social_sdk.h"
#include "tests/data/player_data_fixture.h"
#include "app/procedures/procedure_merge.h"
#include "tests/garage/garage_scenario.h"

namespace game::testing {
namespace {

// Parses each line as a JSON document of its own. The ordered type keeps the keys as they were
// written, which the parameter order checks below depend on. A malformed line throws and so fails
// the calling test; a file that cannot be opened gives an empty vector, because the first getline
// already fails.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

// Returns the raw bytes, so that a search for a key covers the whole log and not only the fields a
// test happens to parse.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the report system over the player fixture's folder. The earning source and the two SDK
// objects are shared by the whole process, so TearDown has to put them back after each test.
class ReportEventTest : public PlayerDataFixture {
 protected:
  // The earning source may hold references to a test's local variables, so it is replaced with an
  // empty one before anything else is taken down. An SDK left started would add its name to
  // "sentTo" in the next test.
  void TearDown() override {
    ReportEventSystem::SetEarningSource({});
    AttributionSdk::Instance().Reset();
    SocialSdk::Instance().Reset();
    PlayerDataFixture::TearDown();
  }
  // Start any SDK before the first report, not necessarily before this call: starting the system
  // writes no event line by itself. The zero-length tick comes before Get(), so the caller
  // receives a registered system.
  ReportEventSystem& StartReports() {
    SystemEntry::AddSystem(std::make_unique<ReportEventSystem>(dir));
    systems->Tick(0);
    return *ReportEventSystem::Get();
  }
  // Append only queues a line, so the log is flushed before its file is read. Needs a run that
  // keeps a log, since Log() is null otherwise.
  std::vector<nlohmann::ordered_json> Lines() {
    ReportEventSystem::Get()->Log()->Flush();
    return ReadLines(dir / EventLog::FileName);
  }
};

// Nineteen triggers leave twenty lines: on a first launch ReportLogin writes "Res" and then
// "Login". The log is compared with the table by position, so the order of the calls matters as
// much as their parameters.
TEST_F(ReportEventTest, EveryEventCarriesTheCommonParametersThenItsOwn) {
  GameDataSystem& player = StartPlayer();  // a fresh folder: the first launch
  // The coins are added before the first report because all lines are checked against this one
  // total. The "1.2K" given to ReportRaceVictory is only text to report and adds nothing to it.
  player.AddCoins(1234567);
  // Both SDKs run before the first report, since even the first line must name both of them in
  // "sentTo". The key is an easily recognised text that the end of the test searches for in the
  // log.
  AttributionSdk::Instance().InitSdk(framework::Secret("dev-key-never-logged"), nullptr);
  AttributionSdk::Instance().StartSdk();
  SocialSdk::Instance().Init();
  ReportEventSystem& report = StartReports();

  report.ReportLogin();
  report.ReportRaceStart(4);
  report.ReportRaceVictory(4, "1.2K", 3);
  report.ReportSpin(2);
  report.ReportInterstitialShow();
  report.ReportInterstitialPlay();
  report.ReportInterstitialClose();
  report.ReportRewardedShow("RaceReward");
  report.ReportRewardedClick("RaceReward");
  report.ReportRewardedPlay("Parachute");
  report.ReportRewardedClose("Parachute");
  // The guide step becomes part of the event's name and not a parameter. The names are irregular:
  // step 1 starts with "StartGuide" and step 3 ends with "CompleteGuide", while the others contain
  // their ordinal.
  for (int step : {1, 2, 3}) {
    report.ReportGuideStart(step);
    report.ReportGuideComplete(step);
  }
  report.ReportLevelUp(5);
  // The record announces new car levels; the report follows the announcement.
  GameEvents::Fire(this, CarUnlockedEventArgs::Create(7));
  // Delivers the fired event. Without it the report system would not hear of the unlock and the
  // last line would be missing.
  TakeEvents();

  // One line of the log: its event name and the parameters that follow the four common ones. A
  // vector of pairs, unlike a map, makes the comparison check their order too.
  struct Expected {
    const char* event;
    std::vector<std::pair<std::string, std::string>> extra;
  };
  const std::vector<Expected> expected{
      {"Res", {}},
      {"Login", {}},
      {"Start", {{"Level", "4"}}},
      {"Victory", {{"Level", "4"}, {"Reward", "1.2K"}, {"HitTimes", "3"}}},
      {"Spin", {{"Reward", "2"}}},
      {"WebAdShow", {}},
      {"WebAdPlay", {}},
      {"WebAdClose", {}},
      {"VideoAdShow", {{"RewardAdLocate", "RaceReward"}}},
      {"VideoAdClick", {{"RewardAdLocate", "RaceReward"}}},
      {"VideoAdPlay", {{"RewardAdLocate", "Parachute"}}},
      {"VideoAdClose", {{"RewardAdLocate", "Parachute"}}},
      {"StartGuide", {}},
      {"CompleteFirstGuide", {}},
      {"StartSecondGuide", {}},
      {"CompleteSecondGuide", {}},
      {"StartThirdGuide", {}},
      {"CompleteGuide", {}},
      {"LevelUp", {{"Level", "5"}}},
      {"CarUnlock", {{"Level", "7"}}},
  };
  const auto lines = Lines();
  // Stops the test on a mismatch, because the loop uses the line's index to read the table and a
  // longer log would run past its end.
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(expected[i].event);
    const auto& line = lines[i];
    EXPECT_EQ(line["event"], expected[i].event);
    EXPECT_TRUE(line["time"].is_string());
    EXPECT_EQ(line["sentTo"], nlohmann::ordered_json::parse(R"(["attribution","social"])"));
    std::vector<std::pair<std::string, std::string>> params;
    // get<std::string>() throws on any other JSON type, so this also checks that numbers are
    // written as text: the level is "4" and not 4.
    for (const auto& [key, value] : line["params"].items()) params.emplace_back(key, value.get<std::string>());
    // The four indexed reads and the erase below need at least this many entries.
    ASSERT_GE(params.size(), 4u);
    EXPECT_EQ(params[0], (std::pair<std::string, std::string>{"TotalGameTime", "0"}));
    EXPECT_EQ(params[1], (std::pair<std::string, std::string>{"DeviceID", ReportEventSystem::DeviceId()}));
    EXPECT_EQ(params[2], (std::pair<std::string, std::string>{"Version", ReportEventSystem::ApplicationVersion}));
    // The history total in full, never abbreviated; no earning rate without the earning system.
    EXPECT_EQ(params[3], (std::pair<std::string, std::string>{"TotalGoldCoins", "1234567"}));
    // With the common four gone, the rest must match exactly. An event listed with {} therefore
    // fails on any additional parameter, such as an unexpected "GoldCoinGainRate".
    params.erase(params.begin(), params.begin() + 4);
    EXPECT_EQ(params, expected[i].extra);
  }
  // Each SDK counts one event per line, so none was skipped or sent twice.
  EXPECT_EQ(AttributionSdk::Instance().EventsSent(), expected.size());
  EXPECT_EQ(SocialSdk::Instance().EventsLogged(), expected.size());
  EXPECT_EQ(ReadText(dir / EventLog::FileName).find("dev-key-never-logged"), std::string::npos);
}

// A run that does not save keeps no event log and says why in its own words.
TEST_F(ReportEventTest, ARunThatDoesNotSaveGivesItsOwnReasonForKeepingNoLog) {
  // sysfs refuses a new file even to root: the data folder behaves as a read-only one.
  std::filesystem::create_symlink("/sys/ty-data-folder-probe", dir / engine::DataFolderLock::FileName);
  ::testing::internal::CaptureStderr();
  // The link has to be in place before the player starts. What this start prints to stderr is
  // captured and thrown away.
  StartPlayer();
  ::testing::internal::GetCapturedStderr();
  std::vector<std::string> logs;
  // Set only after the player has started, so the one line counted below comes from starting the
  // reports. The sink refers to the local vector and is removed as soon as that start is over.
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
  ReportEventSystem& report = StartReports();
  engine::Log::SetSink({});
  EXPECT_EQ(report.Log(), nullptr);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("read-only"), std::string::npos) << logs[0];
  // The lock file cannot be created, but no second instance holds it, so the message must not
  // blame one.
  EXPECT_EQ(logs[0].find("another game"), std::string::npos) << logs[0];
}

// The rate is a whole-number division by three: 10 gives "3" and 2 gives "0". A zero rate is still
// written, whereas a source without a value leaves the parameter out.
TEST_F(ReportEventTest, EarningRateIsAThirdOfTheIntervalEarningAndBadReportsSendNothing) {
  StartPlayer();
  ReportEventSystem& report = StartReports();
  BigInteger perInterval = 10;
  bool earning = true;
  // The source reads the two locals through references, so each assignment below changes what the
  // next report sees.
  ReportEventSystem::SetEarningSource([&]() -> std::optional<BigInteger> {
    if (!earning) return std::nullopt;
    return perInterval;
  });
  report.ReportLevelUp(2);
  perInterval = 2;
  report.ReportLevelUp(3);
  earning = false;
  report.ReportLevelUp(4);
  // Guide steps run from 1 to 3, and 4 and 0 lie just outside on either side. Both calls throw
  // before anything is logged, which the count of four lines below confirms: three level-ups and
  // one rewarded show.
  EXPECT_THROW(report.ReportGuideStart(4), GameException);
  EXPECT_THROW(report.ReportGuideComplete(0), GameException);
  report.ReportRewardedShow("LevelUp");  // sent before any SDK started: logged, sent to none

  auto lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["params"]["GoldCoinGainRate"], "3");
  EXPECT_EQ(lines[1]["params"]["GoldCoinGainRate"], "0");
  EXPECT_FALSE(lines[2]["params"].contains("GoldCoinGainRate"));
  EXPECT_EQ(lines[3]["sentTo"].size(), 0u);

  // The second launch reports only "Login"; without the player's record nothing is sent.
  StopPlayer();
  // The record is opened again from the same folder, so this launch is no longer the first and
  // ReportLogin adds one line, not two: 4 + 1 = 5. The report system stays registered throughout
  // and looks for the player at the time of each report.
  StartPlayer();
  report.ReportLogin();
  StopPlayer();
  // A try block and not EXPECT_THROW, because the message is compared as well. The refused report
  // must leave no line, so the count stays at five.
  try {
    report.ReportLogin();
    ADD_FAILURE() << "a report without the player's record went through";
  } catch (const GameException& e) {
    EXPECT_STREQ(e.what(), "ReportEventSystem 需要 GameDataSystem");
  }
  lines = Lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4]["event"], "Login");
}

// Each platform gets a new AppsflyerInit object, and the SDK is examined while the object lives
// and again after it is gone. The sink collects all log lines of the test, to be searched for keys
// at the end.
TEST(AttributionStartTest, UsesTheKeyOfThePlatformItRunsOnAndLogsNoKey) {
  const std::string json = R"({"appsFlyerDevKeyIOS": "key-ios", "appsFlyerDevKeyAndroid": "key-android", "appsFlyerIosAppId": "id42"})";
  std::vector<std::uint8_t> bytes(json.begin(), json.end());
  SettingRegistry::SetReportSetting(ReadSettingAsset<ReportSetting>(bytes, "Setting/ReportSetting.asset"));
  std::vector<std::string> logs;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
  // Desktop shares the Android key. The app id is passed on for the iPhone alone and is empty for
  // the other two.
  const std::pair<engine::RuntimePlatform, const char*> cases[] = {
      {engine::RuntimePlatform::IPhone, "key-ios"},
      {engine::RuntimePlatform::Android, "key-android"},
      {engine::RuntimePlatform::Desktop, "key-android"},
  };
  for (const auto& [platform, key] : cases) {
    engine::Application::SetPlatform(platform);
    auto* object = engine::GameObject::Create("AppsflyerInit");
    object->AddComponent<AppsflyerInit>();
    ASSERT_NE(AppsflyerInit::Current(), nullptr);
    AppsflyerInit::Current()->InitAppsflyer();
    EXPECT_TRUE(AttributionSdk::Instance().IsStarted());
    EXPECT_EQ(AttributionSdk::Instance().DevKey().Reveal(), key);
    EXPECT_EQ(AttributionSdk::Instance().AppId(), platform == engine::RuntimePlatform::IPhone ? "id42" : "");
    engine::GameObject::Destroy(object);
    // Destroy only marks the object. The flush carries it out, and with it the stop of the SDK, so
    // that the next platform begins without the previous receiver.
    engine::World::Get().FlushDestroyed();
    EXPECT_FALSE(AttributionSdk::Instance().IsStarted());  // the receiver went with its object
  }
  // Without a key for this platform attribution stays off, and says so without any key.
  SettingRegistry::SetReportSetting(nullptr);
  // With no report setting registered, InitAppsflyer has to return without throwing and leave the
  // SDK stopped.
  auto* object = engine::GameObject::Create("AppsflyerInit");
  object->AddComponent<AppsflyerInit>().InitAppsflyer();
  EXPECT_FALSE(AttributionSdk::Instance().IsStarted());
  engine::GameObject::Destroy(object);
  engine::World::Get().FlushDestroyed();
  // Both keys begin with "key-", so one search finds either of them. It runs last so that the
  // messages of the start without a key are covered too.
  for (const std::string& line : logs) EXPECT_EQ(line.find("key-"), std::string::npos) << line;
  // The sink writes into a local vector and must be gone before the test returns. The platform and
  // the SDK are global as well and are reset for later tests.
  engine::Log::SetSink({});
  engine::Application::Reset();
  AttributionSdk::Instance().Reset();
}

TEST(EventLogTest, RotatesPastItsSizeAndDropsWhatCannotWait) {
  TestFolder folder("eventlog");
  {
    // A file of 100 bytes takes three lines of 30 (90 bytes); a fourth would make 120 and starts a
    // new file.
    EventLog log(folder.Path(), {.maxFileBytes = 100, .maxPendingBytes = 64});
    const std::string line(29, 'x');  // 30 bytes with its line feed
    // Flushing after each append keeps at most 30 of the 64 pending bytes in use, so none of these
    // lines is dropped.
    for (int i = 0; i < 7; ++i) {
      EXPECT_TRUE(log.Append(line));
      log.Flush();
    }
    // 80 characters exceed the 64 bytes that may wait, even with an empty queue. Append returns
    // false and the line counts as dropped, not as written.
    EXPECT_FALSE(log.Append(std::string(80, 'y')));  // larger than may ever wait
    log.Flush();
    EXPECT_EQ(log.LinesWritten(), 7u);
    EXPECT_EQ(log.LinesDropped(), 1u);
    EXPECT_LE(std::filesystem::file_size(log.FilePath()), 100u);
    EXPECT_LE(std::filesystem::file_size(log.RotatedFilePath()), 100u);
    // 7 lines: three rotated out twice; the newest file holds the last one, the kept one three.
    EXPECT_EQ(std::filesystem::file_size(log.FilePath()), 30u);
    EXPECT_EQ(std::filesystem::file_size(log.RotatedFilePath()), 90u);
  }
  // An unwritable folder counts failures and never throws.
  EventLog broken(folder.Path() / "missing" / "deeper");
  // Append only queues, so the missing folder is noticed at the flush, which counts one failure.
  broken.Append("{}");
  broken.Flush();
  EXPECT_EQ(broken.WriteFailures(), 1u);
}

TEST(DeviceIdentifierTest, IsStableAndHidesTheMachineId) {
  const std::string id = DeviceIdentifier::FromMachineId("0123456789abcdef0123456789abcdef");
  EXPECT_EQ(id, DeviceIdentifier::FromMachineId("0123456789abcdef0123456789abcdef"));
  // The two ids differ in their last character only, so the whole id must enter the result.
  EXPECT_NE(id, DeviceIdentifier::FromMachineId("0123456789abcdef0123456789abcdee"));
  // Half the length of the 32-character machine id, so the id itself cannot be what is returned.
  EXPECT_EQ(id.size(), 16u);
  // The value depends on the machine running the test, so only its repeatability can be checked.
  EXPECT_EQ(DeviceIdentifier::Get(), DeviceIdentifier::Get());
}

}  // namespace
}  // namespace game::testing

namespace garage_test {
namespace {

class ReportSessionTest : public GarageScenario {};

// Here the game itself does the reporting; the test calls no report method and reads the file the
// session leaves behind.
TEST_F(ReportSessionTest, AShortSessionLeavesOneParsableLinePerEventWithoutKeys) {
  // A first launch straight into the garage with two cars of level 1: log in, merge them.
  game::PersistenceData save = Garage({1, 1});
  // Zero earlier launches make this the first one, which is why "Res" is expected ahead of
  // "Login".
  save.gameLaunchTimes = 0;
  game::testing::GameStart start;
  start.entrance = "ProcedureLaunch";
  start.seed = 3;
  start.save = save;
  start.ads = "off";
  ASSERT_NO_FATAL_FAILURE(StartGame(start));
  // The cast gives null while another procedure is current, so the wait ends only when the garage
  // is current, loaded and showing its form.
  ASSERT_TRUE(RunUntil([&] {
    auto* garage = dynamic_cast<game::ProcedureMerge*>(framework::Framework::Get().Procedures().CurrentProcedure());
    return garage && garage->IsLoaded() && Form();
  }, 1200));
  Frames(30);
  CloseNotices();
  // Dropping one level 1 car on the other merges them: slot 1 then holds a car of level 2, a new
  // highest level that is announced as an unlock.
  Drag(SlotPoint(0), SlotPoint(1));
  Seconds(2);
  EXPECT_EQ(Stored(1), 2);
  CloseNotices();
  // The file is read below without a flush, so the game is shut down and destroyed first to have
  // the pending lines written.
  game->Shutdown();
  game.reset();

  const auto lines = game::testing::ReadLines(dataDir / game::EventLog::FileName);
  std::vector<std::string> names;
  for (const auto& line : lines) names.push_back(line["event"].get<std::string>());
  // A lower bound, because the session may report more than the test names. It also guards the
  // indexed reads of the first two lines.
  ASSERT_GE(names.size(), 3u);
  EXPECT_EQ(names[0], "Res");
  EXPECT_EQ(names[1], "Login");
  EXPECT_NE(std::find(names.begin(), names.end(), "CarUnlock"), names.end());
  // The search above has shown that at least one unlock exists; without it this loop would pass on
  // a log that has none.
  for (const auto& line : lines) {
    if (line["event"] != "CarUnlock") continue;
    EXPECT_EQ(line["params"]["Level"], "2");
    EXPECT_TRUE(line["params"].contains("GoldCoinGainRate"));  // the garage earns by then
  }
  // The attribution started with this platform's key, which no line shows.
  EXPECT_EQ(lines[1]["sentTo"], nlohmann::ordered_json::parse(R"(["attribution","social"])"));
  const std::string text = game::testing::ReadText(dataDir / game::EventLog::FileName);
  for (const char* key : {"ty-attrib-ios-4d7c19e2a58b", "ty-attrib-android-b03f6e81c2d7"})
    EXPECT_EQ(text.find(key), std::string::npos);
}

}  // namespace
}  // namespace garage_test
