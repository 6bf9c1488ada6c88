// torqueyard: the game. See app/command_line.h for the switches.
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/platform_factory.h"
#include "engine/core/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "app/screen_probe.h"
#include "engine/app/persistent_storage.h"
#include "engine/net/web_request.h"
#include "platform/web/web_fetch_request.h"
#include "platform/web/web_log.h"
#include "platform/web/web_storage.h"

namespace {
// In a page the browser owns the loop: main() hands each animation frame to the game and
// returns. The game starts once the saved data folder has been read back from the browser.
constexpr const char* WebDataDir = "/persist";
std::unique_ptr<app::GameApp> webGame;
bool webStarted = false;
// The browser has no libcurl: the page's own fetch sends the game's web requests.
platform::WebFetchRequest webFetch;

void WebFrame() {
  try {
    if (!webStarted) {
      if (!platform::WebStorage::Ready()) return;
      webStarted = true;
      webGame->Start();
      EM_ASM({ Module.tyStarted = true; });
    }
    webGame->Step();
    if (webGame->Finished()) {
      emscripten_cancel_main_loop();
      webGame->Shutdown();
      platform::WebStorage::Persist();
    }
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    engine::Log::Error("torqueyard stopped: {}", e.what());
  }
}
}  // namespace

/** The screen as the browser tests see it (app/screen_probe.h); the text lives until the next call. */
extern "C" EMSCRIPTEN_KEEPALIVE const char* ty_web_probe() {
  static std::string text;
  text = webStarted ? app::ScreenProbe::Describe() : std::string("null");
  return text.c_str();
}
#endif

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
#ifdef __EMSCRIPTEN__
  platform::WebLog::Install();
  engine::WebRequest::SetPlatformRequest(&webFetch);
  if (options.dataDir.empty()) options.dataDir = WebDataDir;
  platform::WebStorage::Mount(options.dataDir);
  // Every atomic save write is copied to the browser's storage.
  engine::PersistentStorage::SetWrittenHandler([] { platform::WebStorage::Persist(); });
  try {
    webGame = std::make_unique<app::GameApp>(options, app::CreatePlatform(options));
  } catch (const std::exception& e) {
    engine::Log::Error("torqueyard cannot start: {}", e.what());
    return 1;
  }
  emscripten_set_main_loop(WebFrame, 0, false);
  return 0;
#else
  try {
    app::GameApp game(options, app::CreatePlatform(options));
    int code = game.Run();
    return code;
  } catch (const std::exception& e) {
    engine::Log::Error("torqueyard stopped: {}", e.what());
    return 1;
  }
#endif
}
