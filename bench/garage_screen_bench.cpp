// The garage screen as the player sees it after the launch, drawn by the real OpenGL ES renderer
// off-screen at 540 x 960: twelve cars on the grid, the car preview turning and a coin burst in
// the air. Each iteration is one whole frame: update, render, present and glFinish.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "bench/gl_bench_platform.h"
#include "app/procedures/procedure_merge.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "engine/app/screen.h"
#include "framework/framework.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/rewards/burst_animator.h"
#include "platform/sdl/offscreen_game_platform.h"
#include "test_support/shipped_save_key.h"

namespace {

std::filesystem::path BenchDataDir() {
  return std::filesystem::temp_directory_path() / ("torqueyard-garage-screen-bench-" + std::to_string(getpid()));
}

/** A save with twelve slots all holding cars, past the first race, so the launch goes to the garage. */
void WriteTwelveCarSave(const std::filesystem::path& dataDir) {
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  game::PersistenceData save;
  save.raceLevel = 2;
  save.playerLevel = 9;  // twelve slots
  for (int i = 0; i < game::PersistenceData::SlotCount; ++i) save.slotCarLevels[static_cast<std::size_t>(i)] = 1 + i % 6;
  save.maxUnlockCarLevel = 6;
  game::SaveFile::WriteAtomically(dataDir / game::SaveSettings::FileName,
                                  game::SaveFileCodec::Encode(save, game::testing::ShippedSaveKey()));
}

/** The launch's garage: the real start-up procedures up to the garage form, its fades finished. */
std::unique_ptr<app::GameApp> LaunchToGarage(platform::SdlPlatform& sdl, const std::filesystem::path& dataDir) {
  WriteTwelveCarSave(dataDir);
  app::LaunchOptions options;
  options.headless = true;  // input and time from the headless backend; pictures from the window
  options.seedGiven = true;
  options.seed = 1;
  options.ads = "off";
  options.contentDir = TY_CONTENT_DIR;
  options.dataDir = dataDir.string();
  options.width = sdl.Window().DrawableWidth();
  options.height = sdl.Window().DrawableHeight();
  auto game = std::make_unique<app::GameApp>(options, std::make_unique<platform::OffscreenGamePlatform>(sdl));
  game->Start();
  // Loading is not what is measured: it runs without drawing, then a few drawn frames upload
  // the textures and compile the programs.
  game->Loop().SetRendering(false);
  for (int i = 0; i < 1200; ++i) {
    auto* merge = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMerge>();
    if (merge && merge->IsLoaded()) break;
    game->Step();
  }
  for (int i = 0; i < 110; ++i) game->Step();  // the fades and the slots' arrival
  game->Loop().SetRendering(true);
  for (int i = 0; i < 10; ++i) game->Step();
  sdl.Gles().Finish();
  return game;
}

void BM_GarageScreenFrame(benchmark::State& state) {
  platform::SdlPlatform* sdl = bench::SharedGlPlatform();
  if (!sdl) {
    state.SkipWithError("no OpenGL ES context");
    return;
  }
  const std::filesystem::path dataDir = BenchDataDir();
  // TY_BENCH_WHOLE_FRAMES=1 draws every frame whole, to compare with the kept interface in one build.
  const char* whole = std::getenv("TY_BENCH_WHOLE_FRAMES");
  sdl->Gles().KeepInterface(!(whole && *whole == '1'));
  {
    auto game = LaunchToGarage(*sdl, dataDir);
    auto* form = game::UIUtility::GetUIForm<game::CarMergeMainForm>(game::UIFormId::CarMergeMainForm);
    if (!form) {
      state.SkipWithError("the garage form did not open");
      return;
    }
    // TY_BENCH_SCREENSHOT=FILE.png keeps a picture of the measured screen, to compare by eye.
    if (const char* shot = std::getenv("TY_BENCH_SCREENSHOT"); shot && *shot) sdl->Gles().Screenshot(shot);
    double cpuStart = bench::ProcessCpuSeconds();
    long long regions = 0, pixels = 0;
    for (auto _ : state) {
      // Keep a burst in the air: a new one starts whenever the last has ended.
      if (form->CoinBurst()->IsIdle()) form->BurstAndGainCoinsAnimation(100);
      game->Step();
      sdl->Gles().Finish();
      regions += sdl->Gles().LastFrameStats().redrawnRegions;
      pixels += sdl->Gles().LastFrameStats().redrawnPixels;
    }
    double cpu = bench::ProcessCpuSeconds() - cpuStart;
    const platform::FrameStats& stats = sdl->Gles().LastFrameStats();
    state.counters["all_threads_cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
    state.counters["ui_graphics"] = stats.uiGraphics;
    state.counters["hidden_graphics"] = stats.hiddenGraphics;
    state.counters["cleared_graphics"] = stats.clearedGraphics;
    state.counters["ui_draws"] = stats.uiDrawCalls;
    state.counters["cameras"] = stats.cameras;
    state.counters["kept_interface"] = stats.keptInterface;
    state.counters["redrawn_regions"] = static_cast<double>(regions) / static_cast<double>(state.iterations());
    state.counters["redrawn_kpixels"] = static_cast<double>(pixels) / 1e3 / static_cast<double>(state.iterations());
    game->Shutdown();
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_GarageScreenFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
