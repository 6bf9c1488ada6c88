// torqueyard: the game. See app/command_line.h for the switches.
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/platform_factory.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
  app::LaunchOptions options;
  try {
    options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "torqueyard: %s\n%s", e.what(), app::UsageText().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  try {
    app::GameApp game(options, app::CreatePlatform(options));
    int code = game.Run();
    return code;
  } catch (const std::exception& e) {
    engine::Log::Error("torqueyard stopped: {}", e.what());
    return 1;
  }
}
