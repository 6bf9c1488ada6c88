// The real start-up sequences, headless, through their procedures and forms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_app.h"
#include "app/procedures/procedure_merge.h"
#include "app/procedures/procedure_merge_test.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "framework/framework.h"
#include "core/ui/black_form.h"
#include "platform/headless/headless_platform.h"
#include "test_support/headless_game_test.h"
#include "test_support/shipped_save_key.h"

namespace app {
namespace {

class LaunchScenario : public game::testing::HeadlessGameTest {
 protected:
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
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<game::ProcedureMerge*>(Current()) != nullptr; }));
  auto* garage = static_cast<game::ProcedureMerge*>(Current());
  ASSERT_TRUE(RunUntil([&] { return garage->IsLoaded(); }));
  EXPECT_FALSE(game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm));
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::TipForm));
  game->Step();
  game->Step();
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
    loadingSeen |= game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm);
    return garage->IsLoaded();
  }));
  EXPECT_FALSE(loadingSeen);
  EXPECT_TRUE(game::UIUtility::IsUIFormOpen(game::UIFormId::BlackForm));
  game->Shutdown();
  EXPECT_TRUE(std::filesystem::exists(dataDir / game::SaveSettings::FileName));
}

TEST_F(LaunchScenario, ClosingTheWindowEndsTheRunAndSaves) {
  ASSERT_NO_FATAL_FAILURE(StartGame("ProcedureMergeTest"));
  RunUntil([] { return false; }, 120);
  static_cast<platform::HeadlessPlatform&>(game->Platform()).input.RequestQuit();
  game->Step();
  EXPECT_TRUE(game->Finished());
  game->Shutdown();
  auto loaded = game::SaveFile::Load(dataDir / game::SaveSettings::FileName, game::testing::ShippedSaveKey());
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
  EXPECT_FALSE(framework::Framework::Exists());
}

}  // namespace
}  // namespace app
