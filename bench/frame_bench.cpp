// What the spine costs per frame: the garage phase with its systems registered, and the same frame
// carrying 1,000 queued events.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "core/events/ad_shown_event_args.h"
#include "core/events/game_events.h"
#include "app/procedures/procedure_merge_test.h"
#include "framework/framework.h"
#include "platform/headless/headless_platform.h"

namespace {

std::unique_ptr<app::GameApp> StartGarage() {
  app::LaunchOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 1;
  options.entrance = "ProcedureMergeTest";
  options.contentDir = TY_CONTENT_DIR;
  options.dataDir = (std::filesystem::temp_directory_path() / "torqueyard-bench").string();
  std::filesystem::remove_all(options.dataDir);
  auto game = std::make_unique<app::GameApp>(options, std::make_unique<platform::HeadlessPlatform>());
  game->Start();
  auto* garage = framework::Framework::Get().Procedures().GetProcedure<game::ProcedureMergeTest>();
  for (int i = 0; i < 600 && !(garage && garage->IsLoaded()); ++i) game->Step();
  for (int i = 0; i < 60; ++i) game->Step();  // let the fades finish
  return game;
}

void BM_GarageFrame(benchmark::State& state) {
  auto game = StartGarage();
  game->Loop().SetRendering(false);
  for (auto _ : state) game->Step();
  game->Shutdown();
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMicrosecond);

void BM_GarageFrameWith1000QueuedEvents(benchmark::State& state) {
  auto game = StartGarage();
  game->Loop().SetRendering(false);
  int seen = 0;
  int owner = 0;
  // An event no system of the garage handles, so the figure is the spine's own cost.
  game::GameEvents::Subscribe(game::AdShownEventArgs::EventId, &owner,
                              [&seen](const void*, const framework::GameEventArgs&) { ++seen; });
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) game::GameEvents::Fire(&owner, game::AdShownEventArgs::Create(i));
    game->Step();
  }
  game::GameEvents::Unsubscribe(game::AdShownEventArgs::EventId, &owner);
  benchmark::DoNotOptimize(seen);
  game->Shutdown();
}
BENCHMARK(BM_GarageFrameWith1000QueuedEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
