// career_setup --data-dir DIR --race-level N [--content-dir DIR]: starts the game headless on the
// data folder, brings its career to that race level and quits, saving; the next run on the folder
// races on that level's road style (the screenshots of each style are taken that way).
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/game_app.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "platform/headless/headless_platform.h"

namespace {

int Main(int argc, char** argv) {
  app::LaunchOptions options;
  options.headless = true;
  options.seedGiven = true;
  options.seed = 1;
  options.entrance = "ProcedureNormalMatchTest";
  options.ads = "instant";
  int level = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
    const std::string value = argv[++i];
    if (arg == "--data-dir") options.dataDir = value;
    else if (arg == "--content-dir") options.contentDir = value;
    else if (arg == "--race-level") level = std::stoi(value);
    else throw std::invalid_argument("unknown option " + arg);
  }
  if (options.dataDir.empty() || level < 1) throw std::invalid_argument("give --data-dir and a --race-level from 1");
  app::GameApp game(options, std::make_unique<platform::HeadlessPlatform>());
  game.Start();
  for (int i = 0; i < 600 && !(game::GameDataSystem::Get() && game::SettingRegistry::NormalLevelAiSetting()); ++i)
    game.Step();
  game::GameDataSystem* data = game::GameDataSystem::Get();
  if (!data) throw std::runtime_error("the game's record never came up");
  while (data->RaceLevel() < level) data->IncreaseRaceLevel();
  data->RequestSave();
  for (int i = 0; i < 10; ++i) game.Step();
  game.Shutdown();
  std::printf("race level %d saved in %s\n", level, options.dataDir.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "career_setup: %s\n", e.what());
    return 2;
  }
}
