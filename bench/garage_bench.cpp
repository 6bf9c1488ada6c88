// What one garage frame costs with a full grid of twelve cars while a coin burst flies.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "app/procedures/procedure_merge_test.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "framework/framework.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/rewards/burst_animator.h"
#include "platform/headless/headless_platform.h"
#include "test_support/shipped_save_key.h"

namespace {

// Builds the measured state by way of a save rather than by play: the file is written first, then
// the game is made on that directory and stepped until its garage is loaded. The directory is
// wiped on each call, so progress left by an earlier run cannot change the load.
std::unique_ptr<app::GameApp> StartFullGarage() {
  const auto dataDir = std::filesystem::temp_directory_path() / "torqueyard-garage-bench";
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  game::PersistenceData save;
  save.raceLevel = 2;
  save.playerLevel = 9;  // twelve slots
  // Levels cycle from 1 to 6: slot 0 gets 1, slot 5 gets 6 and slot 6 starts again at 1. The
  // highest, 6, is also the unlocked maximum set below.
  for (int i = 0; i < game::PersistenceData::SlotCount; ++i) save.slotCarLevels[static_cast<std::size_t>(i)] = 1 + i % 6;
  save.maxUnlockCarLevel = 6;
  game::SaveFile::WriteAtomically(dataDir / game::SaveSettings::FileName,
                                  game::SaveFileCodec::Encode(save, game::testing::ShippedSaveKey()));
  app::LaunchOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 1;
  options.entrance = "ProcedureMergeTest";
  options.contentDir = TY_CONTENT_DIR;
  options.dataDir = dataDir.string();
  auto game = std::make_unique<app::GameApp>(options, std::make_unique<platform::HeadlessPlatform>());
  game->Start();
  auto* garage = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMergeTest>();
  // Gives up after 600 steps without reporting it; the benchmark notices through its own check for
  // the form.
  for (int i = 0; i < 600 && !(garage && garage->IsLoaded()); ++i) game->Step();
  for (int i = 0; i < 60; ++i) game->Step();
  return game;
}

void BM_GarageFrameTwelveCarsAndABurst(benchmark::State& state) {
  auto game = StartFullGarage();
  game->Loop().SetRendering(false);
  auto* form = game::UIUtility::GetUIForm<game::CarMergeMainForm>(game::UIFormId::CarMergeMainForm);
  if (!form) {
    state.SkipWithError("the garage form did not open");
    return;
  }
  for (auto _ : state) {
    // Keep a burst in the air: a new one starts whenever the last has ended.
    state.PauseTiming();
    // Starting the burst stays outside the timing, while moving its coins falls inside the timed
    // step.
    if (form->CoinBurst()->IsIdle()) form->BurstAndGainCoinsAnimation(100);
    state.ResumeTiming();
    game->Step();
  }
  game->Shutdown();
}
BENCHMARK(BM_GarageFrameTwelveCarsAndABurst)->Unit(benchmark::kMicrosecond);

}  // namespace
