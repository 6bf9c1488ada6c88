// The race screen as the player sees it, drawn by the real OpenGL ES renderer off-screen at
// 540 x 960: the race-again entrance on a career at a race level of each road style (city, desert,
// snow), the roadside dressing, the sky and fog, the field with its shadows and badges, and the
// race form. Each iteration is one whole frame: update, render, present and glFinish, from five
// seconds into the race on.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "bench/gl_bench_platform.h"
#include "data/save/save_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "data/save/save_file_codec.h"
#include "framework/framework.h"
#include "platform/sdl/offscreen_game_platform.h"
#include "race/procedures/procedure_normal_match_test.h"
#include "test_support/shipped_save_key.h"

namespace {

std::filesystem::path BenchDataDir() {
  return std::filesystem::temp_directory_path() / ("torqueyard-race-screen-bench-" + std::to_string(getpid()));
}

void WriteCareerAt(const std::filesystem::path& dataDir, int raceLevel) {
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  game::PersistenceData save;
  save.raceLevel = raceLevel;
  save.playerLevel = 5;
  save.maxUnlockCarLevel = 6;
  game::SaveFile::WriteAtomically(dataDir / game::SaveSettings::FileName,
                                  game::SaveFileCodec::Encode(save, game::testing::ShippedSaveKey()));
}

game::ProcedureNormalMatchTest* Race() {
  return framework::Framework::Get().Procedures().GetProcedure<game::ProcedureNormalMatchTest>();
}

// TY_BENCH_WITHOUT=Name,Name switches off every object of those names before the measured
// frames (a road piece's "Surface" or "Scenery", the cars' "Shadow", the "UI Root"), to measure
// what they cost: their meshes stop drawing (colliders stay), other objects are switched off.
void SwitchOff(engine::GameObject& object, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (object.Name() == name) {
      // A drawn object stops drawing and keeps its collider; anything else goes.
      std::vector<engine::MeshRenderer*> renderers;
      object.GetComponentsInChildren(renderers);
      for (engine::MeshRenderer* renderer : renderers) renderer->SetEnabled(false);
      if (renderers.empty()) object.SetActive(false);
      return;
    }
  for (engine::Transform* child : object.GetTransform().Children()) SwitchOff(child->GetGameObject(), names);
}

void SwitchOffNamedObjects() {
  const char* list = std::getenv("TY_BENCH_WITHOUT");
  if (!list || !*list) return;
  std::vector<std::string> names;
  std::stringstream in(list);
  for (std::string name; std::getline(in, name, ',');)
    if (!name.empty()) names.push_back(name);
  const std::vector<engine::GameObject*> roots = engine::World::Get().Roots();
  for (engine::GameObject* root : roots) SwitchOff(*root, names);
}

void BM_RaceScreenFrame(benchmark::State& state) {
  platform::SdlPlatform* sdl = bench::SharedGlPlatform();
  if (!sdl) {
    state.SkipWithError("no OpenGL ES context");
    return;
  }
  const std::filesystem::path dataDir = BenchDataDir();
  WriteCareerAt(dataDir, static_cast<int>(state.range(0)));
  {
    app::LaunchOptions options;
    options.headless = true;  // input and time from the headless backend; pictures from the window
    options.bot = true;
    options.seedGiven = true;
    options.seed = 5;
    options.ads = "instant";
    options.entrance = "ProcedureNormalMatchTest";
    options.contentDir = TY_CONTENT_DIR;
    options.dataDir = dataDir.string();
    options.width = sdl->Window().DrawableWidth();
    options.height = sdl->Window().DrawableHeight();
    app::GameApp game(options, std::make_unique<platform::OffscreenGamePlatform>(*sdl));
    game.Start();
    game.Loop().SetRendering(false);
    for (int i = 0; i < 3000 && !(Race() && Race()->IsRacing()); ++i) game.Step();
    for (int i = 0; i < 290; ++i) game.Step();  // into the race, among the field
    SwitchOffNamedObjects();
    game.Loop().SetRendering(true);
    for (int i = 0; i < 10; ++i) game.Step();
    sdl->Gles().Finish();
    if (!Race() || !Race()->IsRacing()) {
      state.SkipWithError("the race did not start");
      return;
    }
    // TY_BENCH_SCREENSHOT=FILE.png keeps a picture of the measured screen, to compare by eye.
    if (const char* shot = std::getenv("TY_BENCH_SCREENSHOT"); shot && *shot) sdl->Gles().Screenshot(shot);
    const double cpuStart = bench::ProcessCpuSeconds();
    for (auto _ : state) {
      game.Step();
      sdl->Gles().Finish();
    }
    const double cpu = bench::ProcessCpuSeconds() - cpuStart;
    state.counters["all_threads_cpu_ms"] = benchmark::Counter(cpu * 1e3 / static_cast<double>(state.iterations()));
    const platform::FrameStats& stats = sdl->Gles().LastFrameStats();
    state.counters["cameras"] = stats.cameras;
    state.counters["mesh_draws"] = stats.meshDrawCalls;
    state.counters["ui_draws"] = stats.uiDrawCalls;
    game.Shutdown();
  }
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}
// Race levels 2, 7 and 12: the city, the desert and the snow. 600 frames: ten seconds of racing.
BENCHMARK(BM_RaceScreenFrame)->Arg(2)->Arg(7)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
