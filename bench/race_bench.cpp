// What one race frame costs, headless: the real game on the race-again-and-again entrance, a
// field of five opponents, and a car breaking apart with its coins flying through the measured
// frames; and how much faster than real time a whole race simulates.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "core/settings/ai_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "framework/framework.h"
#include "platform/headless/headless_platform.h"
#include "race/components/entity_component_id.h"
#include "race/entities/car_entity.h"
#include "race/hud/match_evaluation_form.h"
#include "race/procedures/procedure_normal_match_test.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/normal_match_load_system.h"

namespace {

constexpr int kOpponents = 5;
constexpr float kFrameSeconds = 1.0f / 60.0f;

/** The shipped opponent setting with a field of five. */
std::shared_ptr<game::AiSetting> FiveOpponents() {
  const std::filesystem::path file = std::filesystem::path(TY_CONTENT_DIR) / "Setting/NormalLevelAiSetting.asset";
  nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
  json["aiCount"] = kOpponents;
  const std::string text = json.dump();
  return game::ReadSettingAsset<game::AiSetting>(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
      "Setting/NormalLevelAiSetting.asset");
}

game::ProcedureNormalMatchTest* Race() {
  return framework::Framework::Get().Procedures().GetProcedure<game::ProcedureNormalMatchTest>();
}

class RaceRun {
 public:
  RaceRun() {
    dataDir = std::filesystem::current_path() / ("torqueyard-race-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    app::LaunchOptions options;
    options.headless = true;
    options.seedGiven = true;
    options.seed = 4;
    options.entrance = "ProcedureNormalMatchTest";
    options.contentDir = TY_CONTENT_DIR;
    options.dataDir = dataDir.string();
    game = std::make_unique<app::GameApp>(options, std::make_unique<platform::HeadlessPlatform>());
    game->Start();
    game->Loop().SetRendering(false);
    // The settings arrive before the first match loads its field: five opponents from then on.
    for (int i = 0; i < 600 && !game::SettingRegistry::NormalLevelAiSetting(); ++i) game->Step();
    game::SettingRegistry::SetNormalLevelAiSetting(FiveOpponents());
  }
  ~RaceRun() {
    game->Shutdown();
    game.reset();
    std::filesystem::remove_all(dataDir);
  }
  /** Steps until the cars go; false when they never do. */
  bool UntilRacing() {
    for (int i = 0; i < 3000; ++i) {
      if (Race() && Race()->IsRacing() && !Race()->IsRaceEvaluation()) return true;
      game->Step();
    }
    return false;
  }
  /** Takes the results' reward, which loads the next match. */
  void Collect() {
    for (int i = 0; i < 600; ++i) {
      auto* form = game::UIUtility::GetUIForm<game::MatchEvaluationForm>(game::UIFormId::MatchEvaluationForm);
      if (form && !form->IsPresenting()) {
        form->Collect();
        return;
      }
      game->Step();
    }
  }
  /** Puts an opponent that is whole right in front of the player, so the player breaks it apart
   *  in the next frame, the way a ram does. */
  void RamAnOpponent() {
    game::CarEntity* player = game::LocalPlayerCarSystem::LocalPlayerCar();
    game::NormalMatchLoadSystem* match = game::NormalMatchLoadSystem::Get();
    if (!player || !match) return;
    for (game::CarEntity* car : match->AiCarList()) {
      if (car->ContainComponent(game::EntityComponentID::CarBreaker)) continue;
      const engine::Transform& at = player->CachedTransform();
      car->CachedTransform().SetPosition(at.Position() + at.Rotation() * engine::Vector3{0, 0, 2.5f});
      return;
    }
  }
  app::GameApp& Game() { return *game; }

 private:
  std::filesystem::path dataDir;
  std::unique_ptr<app::GameApp> game;
};

// A break every two seconds keeps parts and coins in the air: the broken car's parts fly off and
// its coins scatter, and the car comes back whole ten seconds later.
constexpr int kFramesBetweenRams = 120;

void BM_RaceFrameFiveOpponentsBreakingAndCoins(benchmark::State& state) {
  RaceRun run;
  if (!run.UntilRacing()) {
    state.SkipWithError("the race did not start");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % kFramesBetweenRams == 0) {
      state.PauseTiming();
      run.RamAnOpponent();
      state.ResumeTiming();
    }
    run.Game().Step();
  }
  state.counters["percent_of_16.7ms"] = benchmark::Counter(
      static_cast<double>(state.iterations()) / 6000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Fifty seconds of one race: the cars are still driving, well before the finish.
BENCHMARK(BM_RaceFrameFiveOpponentsBreakingAndCoins)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_WholeRaceSimulation(benchmark::State& state) {
  RaceRun run;
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!run.UntilRacing()) {
      state.SkipWithError("the race did not start");
      return;
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (!Race()->IsRaceEvaluation() && frames < 60 * 180) {
      run.Game().Step();
      ++frames;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    wallSeconds += took;
    gameSeconds += frames * static_cast<double>(kFrameSeconds);
    state.PauseTiming();
    run.Collect();
    state.ResumeTiming();
  }
  state.counters["race_game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
  state.counters["times_faster_than_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
  state.counters["us_per_race_frame"] = gameSeconds > 0 ? wallSeconds * 1e6 / (gameSeconds / kFrameSeconds) : 0;
}
// From the start to the player's finish, three races in turn.
BENCHMARK(BM_WholeRaceSimulation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
