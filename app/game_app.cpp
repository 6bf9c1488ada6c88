/*
 * Builds a complete game from its options, runs it frame by frame and takes it down again. Start
 * prepares the process-wide services first, then the framework, the scene and the procedures, and
 * enters the entrance procedure last. Step wraps the pacing, the bot and the clock around
 * FrameLoop::Step. Run does the whole sequence for a program, while a driver such as
 * CareerSimulator calls Start, Step, Finished and Shutdown itself. Since those services are shared
 * by the process, one GameApp must be shut down before the next one starts.
 */
#include "app/game_app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <filesystem>
#include <random>
#include <thread>

#include "app/bot/garage_bot.h"
#include "app/launch_scene.h"
#include "app/procedures/procedure_launch.h"
#include "app/procedures/procedure_merge.h"
#include "app/procedures/procedure_merge_test.h"
#include "app/startup/game_initializer.h"
#include "app/startup/game_types.h"
#include "app/startup/start_up_failure.h"
#include "core/settings/setting_registry.h"
#include "core/system/system_entry_host.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "framework/framework.h"
#include "framework/reference/reference_pool.h"
#include "framework/task/task_scheduler.h"
#include "services/store/purchase_service.h"
#include "platform/headless/headless_platform.h"
#include "race/procedures/procedure_first_race.h"
#include "race/procedures/procedure_normal_match_test.h"
#include "race/procedures/procedure_race.h"
#include "tween/tween_manager.h"

namespace app {

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset; with neither variable the folder is relative
  // to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/torqueyard";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/torqueyard";
  return "torqueyard-data";
}

std::string DefaultContentDir() {
  // The environment wins and is returned without a look at the disk, so a wrong path shows up only
  // when content is loaded.
  if (const char* env = std::getenv("TY_CONTENT_DIR"); env && *env) return env;
  std::error_code ec;
  // The error_code forms do not throw on a file system error, so a system without this link falls
  // through to the relative folder at the end.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // A build keeps the content beside the program; an installed game keeps it in its data folder.
    auto beside = exe.parent_path() / "content";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
#ifdef TY_INSTALLED_CONTENT
    auto installed = (exe.parent_path() / TY_INSTALLED_CONTENT).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
#endif
  }
  return "content";
}

GameApp::GameApp(LaunchOptions options, std::unique_ptr<engine::IPlatform> platform)
    : options(std::move(options)), platform(std::move(platform)) {}

// Covers a run that ends by an exception; after a normal Shutdown the call returns at once.
GameApp::~GameApp() { Shutdown(); }

void GameApp::Start() {
  if (started) return;
  started = true;
  StartUpFailure::Reset();
  engine::Time::Reset();
  // A headless run without a seed uses 1 and so can be repeated, while a windowed one draws a new
  // seed at each launch.
  std::uint32_t seed = options.seedGiven ? options.seed : (options.headless ? 1u : std::random_device{}());
  engine::Random::InitState(seed);
  engine::Application::SetPlatform(options.headless ? engine::RuntimePlatform::Headless
                                                    : engine::RuntimePlatform::Desktop);
  engine::Application::SetPersistentDataPath(options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
  if (options.headless) engine::Screen::SetSize(options.width, options.height);
  // Only a raw pointer is handed out. GameApp keeps the ownership, and Shutdown withdraws the
  // pointer before the platform can be destroyed.
  engine::Platform::SetCurrent(platform.get());

  framework::FrameworkConfig config;
  config.contentRoot = options.contentDir.empty() ? DefaultContentDir() : options.contentDir;
  config.entranceProcedure = options.entrance;
  framework::Framework& fw = framework::Framework::Create(config);
  game::RegisterGameTypes(fw.Resources());

  LaunchScene scene = LaunchScene::Build();
  systems = scene.systems;
  // The loop holds references to the platform and the system entry, so it cannot be made before
  // the scene is built.
  loop.emplace(*platform, systems->Entry());

  std::vector<std::unique_ptr<framework::ProcedureBase>> procedures;
  procedures.push_back(std::make_unique<game::ProcedureLaunch>(options.ads));
  procedures.push_back(std::make_unique<game::ProcedureMerge>());
  procedures.push_back(std::make_unique<game::ProcedureMergeTest>());
  procedures.push_back(std::make_unique<game::ProcedureRace>());
  procedures.push_back(std::make_unique<game::ProcedureFirstRace>());
  // Races again and again without the garage; it prepares the game the way the garage-only start does.
  procedures.push_back(std::make_unique<game::ProcedureNormalMatchTest>([]() -> framework::Task<void> {
    // Each step is awaited before the next begins, so the tables load on a prepared base and the
    // forms come last.
    co_await game::GameInitializer::InitBase();
    co_await game::GameInitializer::LoadDataTables();
    co_await game::GameInitializer::PrepareCommonForms();
  }));
  fw.Procedures().Initialize(std::move(procedures));
  // Without a headless platform bot stays null, and Step and Summary then treat the run as one
  // played by hand.
  if (options.bot) {
    // The bot plays through scripted pointer samples, which only the headless backend takes.
    if (auto* headless = dynamic_cast<platform::HeadlessPlatform*>(platform.get()))
      bot = std::make_unique<GarageBot>(headless->input, options.adShare ? AdShare(*options.adShare) : AdShare());
    else
      engine::Log::Warning("--bot plays only with --headless; playing by hand");
  }
  engine::Log::Info("Torque Yard starts ({0}, seed {1}, entrance {2})", platform->Name(), seed, options.entrance);
  // Headless runs are never paced, so they go as fast as the machine allows; a platform that paces
  // its own frames is left alone too.
  if (!options.headless && platform->Clock() && !platform->PacesFrames()) {
    pacer.emplace(*platform->Clock(), [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); });
    engine::Log::Info("frames are paced to at most {0:.0f} per second",
                      1.0 / FramePacer::Interval(engine::Application::TargetFrameRate(), platform->DisplayRefreshRate()));
  }
  fw.Procedures().StartProcedure(options.entrance);
}

void GameApp::Step() {
  // The interval is worked out anew for each frame, so a changed target frame rate or display
  // takes effect at the next one.
  if (pacer)
    pacer->WaitForNextFrame(FramePacer::Interval(engine::Application::TargetFrameRate(), platform->DisplayRefreshRate()));
  // The bot goes first so that the pointer samples it puts into the headless input can be polled
  // by this same frame.
  if (bot) bot->Update();
  // Without a clock each frame counts as a sixtieth of a second, so 36000 frames are ten minutes
  // of real-time clock for the game, however quickly they ran.
  double seconds = platform->Clock() ? platform->Clock()->FrameSeconds() : 1.0 / 60.0;
  loop->Step(static_cast<float>(seconds));
  ++framesRun;
}

void GameApp::DeliverInputNow() {
  // The loop exists only between Start and Shutdown; outside that span the call does nothing.
  if (loop) loop->DeliverInput();
}

// The first condition met ends the run, and with neither limit set only a quit request does. A
// limit of 0 frames is met before the first Step. The seconds are unscaled, so slowed game time
// does not lengthen the run.
bool GameApp::Finished() const {
  if (engine::Application::IsQuitRequested()) return true;
  if (options.frames && framesRun >= *options.frames) return true;
  if (options.seconds && engine::Time::UnscaledTime() >= *options.seconds) return true;
  return false;
}

void GameApp::RunFrames() {
  while (!Finished()) Step();
}

int GameApp::Run() {
  Start();
  RunFrames();
  // A failed screenshot below replaces this code with 1, even after a failed start.
  int code = StartUpFailure::Failed() ? StartUpFailure::ExitCode : 0;
  if (!options.screenshot.empty()) {
    engine::IRenderer* renderer = platform->Renderer();
    if (!renderer || !renderer->Screenshot(options.screenshot)) code = 1;
  }
  if (!options.transparentScreenshot.empty()) {
    engine::IRenderer* renderer = platform->Renderer();
    if (!renderer || !renderer->TransparentScreenshot(options.transparentScreenshot, 1.0f)) code = 1;
  }
  // The summary has to come before Shutdown, which drops the bot and the player data it reads.
  std::printf("%s\n", Summary().c_str());
  std::fflush(stdout);
  Shutdown();
  return code;
}

std::string GameApp::Summary() const {
  if (bot) return bot->Summary();
  const game::GameDataSystem* data = game::GameDataSystem::Get();
  if (!data) return "no player data";
  return fmt::format("player level {0}, car level {1}, coins {2}", data->PlayerLevel(), data->MaxUnlockCarLevel(),
                     data->Coins().get_str());
}

void GameApp::Shutdown() {
  if (!started) return;
  // Cleared first, so the destructor's later call does not take the game down twice.
  started = false;
  engine::Application::NotifyQuit();
  // Start may have thrown before the framework was created, hence the test.
  if (framework::Framework::Exists()) framework::Framework::Get().Procedures().Shutdown();
  // Systems first, while forms and entities they own still exist: the player data saves here.
  if (systems) systems->Entry().Disable();
  // The store's confirmation screen goes with the world.
  game::PurchaseService::Install(nullptr);
  // Waiting coroutines and running tweens are dropped before the framework and the world, whose
  // objects they may still refer to.
  framework::TaskScheduler::Get().Clear();
  tween::TweenManager::Get().Clear();
  framework::Framework::Destroy();
  engine::World::Get().Clear();
  // What the run loaded into process-wide places goes with it, so a next GameApp in the same
  // process starts as the first did: no settings before its own have loaded (a race field of
  // the last run's size), and a physics world without the last run's history.
  game::SettingRegistry::Clear();
  engine::Physics::Reset();
  // The framesRun count is not reset here, so a caller can still read it afterwards, as
  // CareerSimulator does.
  systems = nullptr;
  bot.reset();
  loop.reset();
  pacer.reset();
  engine::Platform::SetCurrent(nullptr);
  engine::Application::Reset();
}

}  // namespace app
