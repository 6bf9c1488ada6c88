// The launch to an interactive garage: from the game's start to the garage taking taps (its
// loading procedure done), for a player past the first race. Headless, time comes from the fixed
// 1/60 s clock, so the figure is the launch's work; in the window (SDL_VIDEODRIVER=offscreen) the
// clock is real and frames are paced, so the figure is what the player waits.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/procedures/procedure_merge.h"
#include "bench/gl_bench_platform.h"
#include "data/save/save_file.h"
#include "data/save/save_file_codec.h"
#include "framework/framework.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "test_support/shipped_save_key.h"

namespace {

std::filesystem::path LaunchDataDir() {
  return std::filesystem::temp_directory_path() / ("torqueyard-launch-bench-" + std::to_string(getpid()));
}

void WriteGarageSave(const std::filesystem::path& dataDir) {
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  game::PersistenceData save;
  save.raceLevel = 2;
  save.playerLevel = 9;
  for (int i = 0; i < game::PersistenceData::SlotCount; ++i) save.slotCarLevels[static_cast<std::size_t>(i)] = 1 + i % 6;
  save.maxUnlockCarLevel = 6;
  game::SaveFile::WriteAtomically(dataDir / game::SaveSettings::FileName,
                                  game::SaveFileCodec::Encode(save, game::testing::ShippedSaveKey()));
}

/** The window's renderer, input and real clock, paced like the game in a window. */
class WindowLaunchPlatform final : public engine::IPlatform {
 public:
  explicit WindowLaunchPlatform(platform::SdlPlatform& sdl) : sdl(sdl) {}
  std::string_view Name() const override { return "sdl"; }
  engine::IRenderer* Renderer() override { return &sdl.Gles(); }
  engine::IAudioDevice* AudioDevice() override { return nullptr; }
  engine::IInputSource* InputSource() override { return &sdl.Input(); }
  engine::IVibrator* Vibrator() override { return &headless.vibrator; }
  engine::IUrlOpener* UrlOpener() override { return &headless.urlOpener; }
  engine::IClock* Clock() override { return sdl.Clock(); }
  double DisplayRefreshRate() const override { return 60; }

 private:
  platform::SdlPlatform& sdl;
  platform::HeadlessPlatform headless;
};

/** One launch; returns the frames it took until the garage was loaded, or -1, and adds its CPU
 *  seconds (every thread) to cpu. */
int LaunchOnce(benchmark::State& state, std::unique_ptr<engine::IPlatform> platform, bool headless,
               const std::filesystem::path& dataDir, double& cpu) {
  state.PauseTiming();
  WriteGarageSave(dataDir);
  app::LaunchOptions options;
  options.headless = headless;
  options.seedGiven = true;
  options.seed = 1;
  options.ads = "off";
  options.contentDir = TY_CONTENT_DIR;
  options.dataDir = dataDir.string();
  if (platform->Clock()) platform->Clock()->FrameSeconds();  // the first frame starts now
  state.ResumeTiming();
  const double cpuStart = bench::ProcessCpuSeconds();
  int frames = -1;
  {
    app::GameApp game(options, std::move(platform));
    game.Start();
    for (int i = 0; i < 3000; ++i) {
      auto* merge = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMerge>();
      if (merge && merge->IsLoaded()) {
        frames = i;
        break;
      }
      game.Step();
    }
    cpu += bench::ProcessCpuSeconds() - cpuStart;
    state.PauseTiming();
    game.Shutdown();
  }
  state.ResumeTiming();
  return frames;
}

void BM_LaunchToGarageHeadless(benchmark::State& state) {
  const auto dataDir = LaunchDataDir();
  int frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    frames = LaunchOnce(state, std::make_unique<platform::HeadlessPlatform>(), true, dataDir, cpu);
    if (frames < 0) state.SkipWithError("the garage did not load");
  }
  state.counters["frames"] = frames;
  state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_LaunchToGarageHeadless)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_LaunchToGarageWindow(benchmark::State& state) {
  platform::SdlPlatform* sdl = bench::SharedGlPlatform();
  if (!sdl) {
    state.SkipWithError("no OpenGL ES context");
    return;
  }
  const auto dataDir = LaunchDataDir();
  int frames = 0;
  double cpu = 0;
  for (auto _ : state) {
    frames = LaunchOnce(state, std::make_unique<WindowLaunchPlatform>(*sdl), false, dataDir, cpu);
    if (frames < 0) state.SkipWithError("the garage did not load");
  }
  state.counters["frames"] = frames;
  state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(BM_LaunchToGarageWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
