// The real start-up sequences, headless, through their procedures and forms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/game_app.h"
#include "app/procedures/procedure_merge.h"
#include "app/procedures/procedure_merge_test.h"
#include "app/startup/start_up_failure.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "data/table/table_writer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "core/ui/black_form.h"
#include "platform/headless/headless_platform.h"
#include "test_support/headless_game_test.h"
#include "test_support/shipped_save_key.h"

namespace app {
namespace {

// Runs the game from its entrance to its shutdown and checks the forms that open, the save on disk
// and the exit code. The first three tests step the fixture's game until a procedure or form
// reaches the awaited state. The last two build a GameApp of their own, since they set a frame or
// time limit or another content folder. All of them work in the fixture's dataDir, so a save has
// to be written there before the run starts, and what a run saved is checked after its shutdown.
class LaunchScenario : public game::testing::HeadlessGameTest {
 protected:
  // Encodes a default save in which just the race level is changed. A failed ASSERT returns from
  // this helper alone, which is why the launch test wraps its call in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void WriteSave(int raceLevel) {
    game::PersistenceData data;
    data.raceLevel = raceLevel;
    ASSERT_TRUE(game::SaveFile::WriteAtomically(dataDir / game::SaveSettings::FileName,
                                                game::SaveFileCodec::Encode(data, game::testing::ShippedSaveKey())));
  }
  framework::ProcedureBase* Current() { return framework::Framework::Get().Procedures().CurrentProcedure(); }
};

TEST_F(LaunchScenario, AReturningPlayerGoesThroughLoadingIntoTheGarage) {
  ASSERT_NO_FATAL_FAILURE(WriteSave(3));
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureLaunch"));
  ASSERT_TRUE(RunUntil([&] { return game::UIUtility::IsUIFormOpen(game::UIFormId::LoadingForm); }));
  // Waiting until the dynamic_cast succeeds is what makes the static_cast on the next line valid.
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<game::ProcedureMerge*>(Current()) != nullptr; }));
  auto* garage = static_cast<game::ProcedureMerge*>(Current());
  ASSERT_TRUE(RunUntil([&] { return garage->IsLoaded(); }));
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm));
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::TipForm));
  game->Step();
  game->Step();
  // The condition never holds, so RunUntil acts as a plain wait up to its limit and its result is
  // ignored.
  RunUntil([] { return false; }, 30);  // the mask fades out over 0.3 s
  auto* black = game::UIUtility::GetUIForm<game::BlackForm>(game::UIFormId::BlackForm);
  ASSERT_NE(black, nullptr);
  EXPECT_FALSE(black->IsMaskShown());
  ASSERT_NE(game::GameDataSystem::Get(), nullptr);
  EXPECT_EQ(game::GameDataSystem::Get()->RaceLevel(), 3);
}

TEST_F(LaunchScenario, TheGarageOnlyStartOpensNoLoadingFormAndSavesOnShutdown) {
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureMergeTest"));
  auto* garage = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMergeTest>();
  bool loadingSeen = false;
  ASSERT_TRUE(RunUntil([&] {
    // Gathers the answer over each check of the wait, so a loading form that opened and closed
    // again before the garage was loaded is still noticed.
    loadingSeen |= game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm);
    return garage->IsLoaded();
  }));
  EXPECT_FALSE(loadingSeen);
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::BlackForm));
  game->Shutdown();
  // This test writes no save beforehand, so the file is expected to come from the run's shutdown.
  EXPECT_TRUE(std::filesystem::exists(dataDir / game::SaveSettings::FileName));
}

TEST_F(LaunchScenario, ClosingTheWindowEndsTheRunAndSaves) {
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureMergeTest"));
  RunUntil([] { return false; }, 120);
  static_cast<platform::HeadlessPlatform&>(game->Platform()).input.RequestQuit();
  // The request only sits in the headless input until a frame reads it, so one step has to pass
  // before Finished can be true.
  game->Step();
  EXPECT_TRUE(game->Finished());
  game->Shutdown();
  auto loaded = game::SaveFile::Load(dataDir / game::SaveSettings::FileName, game::testing::ShippedSaveKey());
  // Asks for more than a file on disk: it must also decode with the same key WriteSave uses.
  EXPECT_EQ(loaded.status, game::SaveLoadResult::Status::Loaded);
}

TEST_F(LaunchScenario, ARunForAFixedNumberOfFramesEndsCleanly) {
  LaunchOptions options;
  options.headless = true;
  options.frames = 120;
  options.dataDir = dataDir.string();
  options.contentDir = TY_CONTENT_DIR;
  GameApp run(options, std::make_unique<platform::HeadlessPlatform>());
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.FramesRun(), 120);
  // Checked while run is still in scope, so it is Run itself, not the destructor, that must have
  // taken the framework down.
  EXPECT_FALSE(framework::Framework::Exists());
}

// A copy of the built content with one table replaced by the given bytes: what a damaged install
// looks like.
std::filesystem::path DamagedContent(const std::filesystem::path& root, const char* table, const std::string& bytes) {
  // This copy does not overwrite, so it throws when a file is already there. The caller has to
  // remove root before each case.
  std::filesystem::copy(TY_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
  std::ofstream(root / "Table" / table, std::ios::binary | std::ios::trunc) << bytes;
  return root;
}

// A start-up that cannot load its tables or its content says so on stderr and on screen, ends with
// a non-zero exit code, and leaves the save byte for byte as it was.
TEST_F(LaunchScenario, AStartUpWithoutItsTablesSaysSoAndLeavesTheSaveAlone) {
  // Each case pairs one kind of damage with a phrase that must appear in the reported message,
  // both on stderr and on screen.
  struct Case {
    const char* name;
    const char* table;  // nullptr: no content folder at all
    std::string bytes;
    const char* said;
  };
  const std::string vehicle = [] {
    std::ifstream in(std::filesystem::path(TY_CONTENT_DIR) / "Table/Vehicle.bytes", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  // A well-formed price table that stops after the first car level.
  const std::string oneRowOfPrices = [] {
    game::TableWriter writer;
    writer.WriteInt32(1);
    writer.WriteInt32(1);
    writer.WriteStringList({"100"});
    writer.WriteString("10");
    return std::string(writer.Bytes().begin(), writer.Bytes().end());
  }();
  const Case cases[] = {
      {"an empty table", "Vehicle.bytes", "", "VehicleTable"},
      {"a price table short of rows", "VehicleGoldPrice.bytes", oneRowOfPrices, "no coin price for car level 2"},
      {"a cut table", "Vehicle.bytes", vehicle.substr(0, vehicle.size() / 2), "VehicleTable"},
      {"a cut price table", "VehicleGoldPrice.bytes", "\x05\x00", "VehicleGoldPriceTable"},
      {"no content folder", nullptr, "", "content folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The content copy lies beside the data folder, not in it, so removing it leaves the save
    // untouched.
    const std::filesystem::path root = dataDir.parent_path() / (dataDir.filename().string() + "-content");
    std::filesystem::remove_all(root);
    WriteSave(4);
    // The bytes are taken before the run starts, to be compared with the file after shutdown.
    const std::string save = [&] {
      std::ifstream in(dataDir / game::SaveSettings::FileName, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    LaunchOptions options;
    options.headless = true;
    // A ceiling on the run, so the step loop below also ends when the failure goes unnoticed.
    options.seconds = 20;
    options.dataDir = dataDir.string();
    // For the case without a table, root was removed above and nothing was copied, so the path
    // inside it does not exist.
    options.contentDir = c.table ? DamagedContent(root, c.table, c.bytes).string() : (root / "missing").string();
    GameApp run(options, std::make_unique<platform::HeadlessPlatform>());
    ::testing::internal::CaptureStderr();
    run.Start();
    while (!run.Finished()) run.Step();
    // Capturing ends before the checks, so their own output is not mixed into the text they
    // search.
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(StartUpFailure::Heading), std::string::npos) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_LT(run.FramesRun(), 600) << "the run ends as soon as it knows";
    // The same words on screen, above everything.
    engine::GameObject* screen = engine::World::Get().Find("StartUpFailure");
    ASSERT_NE(screen, nullptr);
    std::vector<engine::Text*> texts;
    screen->GetComponentsInChildren(texts);
    bool shown = false;
    // The message may sit in any text under the failure screen, so one match is enough.
    for (engine::Text* text : texts) shown = shown || text->GetText().find(c.said) != std::string::npos;
    EXPECT_TRUE(shown);
    run.Shutdown();
    // The run is already over here. The call is made for the exit code it hands back.
    EXPECT_EQ(run.Run(), StartUpFailure::ExitCode);
    std::ifstream in(dataDir / game::SaveSettings::FileName, std::ios::binary);
    // Compared after Shutdown because that is when an ordinary garage run writes its save, and a
    // failed start must not.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), save);
    std::filesystem::remove_all(root);
  }
}

}  // namespace
}  // namespace app
