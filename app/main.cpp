// torqueyard: the game. See app/command_line.h for the switches.
#include <cstdio>
#include <exception>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/platform_factory.h"
#include "engine/core/log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/screen_probe.h"
#include "app/startup/loading_catch_up.h"
#include "core/utility/wall_clock.h"
#include "data/game_data_system.h"
#include "data/save/save_settings.h"
#include "engine/app/persistent_storage.h"
#include "engine/net/web_request.h"
#include "engine/render/scene_resolution.h"
#include "platform/web/web_fetch_request.h"
#include "platform/web/web_folder_lock.h"
#include "platform/web/web_log.h"
#include "platform/web/web_platform.h"
#include "platform/web/web_storage.h"
#if TY_WEB_SOUNDS
#include "art/sound/sound_catalog.h"
#include "engine/audio/wav_file.h"
#endif

namespace {
// In a page the browser owns the loop: main() hands each animation frame to the game and
// returns (while the loading screen covers the game, an animation frame runs several of the
// game's frames: app/startup/loading_catch_up.h). The game starts once the saved data folder has been read back from the browser and
// the folder's lock has answered. A change of the page's focus or visibility reaches the game
// when it happens, between frames: a hidden page runs none.
constexpr const char* WebDataDir = "/persist";
std::unique_ptr<app::GameApp> webGame;
bool webStarted = false;
bool firstFrameShown = false;
double lastFrameMs = 0;
// What of an animation frame the loading screen may spend on running the game's frames ahead.
constexpr double CatchUpBudgetSeconds = 0.010;
// The browser has no libcurl: the page's own fetch sends the game's web requests.
platform::WebFetchRequest webFetch;

// Each step of the page's start is marked on the browser's performance timeline (silently), so a
// trace or the browser benchmark can tell where the first seconds go.
void MarkStartUp(const char* step) {
  EM_ASM({ if (typeof performance !== "undefined" && performance.mark) performance.mark(UTF8ToString($0)); }, step);
}

#if TY_WEB_SOUNDS
// The page downloads no sounds: the synthesiser makes them where the content keeps them, as the
// native build's sound_gen does at build time.
void MakeSounds(const std::string& contentDir) {
  const std::filesystem::path folder = std::filesystem::path(contentDir) / "Sound";
  std::filesystem::create_directories(folder);
  for (const soundgen::SoundRecipe& recipe : soundgen::SoundCatalog()) {
    const soundgen::Synth synth = recipe.make();
    const std::vector<std::uint8_t> bytes = engine::WavFile::Encode(synth.Samples(), 1, synth.SampleRate());
    std::ofstream file(folder / (recipe.name + ".wav"), std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) engine::Log::Error("the sound {0} could not be made: it stays silent", recipe.name);
  }
}
#endif

void WebFrame() {
  try {
    if (!webStarted) {
      if (!platform::WebStorage::Ready()) return;
      webStarted = true;
      MarkStartUp("ty-storage-read");
      webGame->Start();
      MarkStartUp("ty-game-started");
      EM_ASM({ Module.tyStarted = true; });
    }
    // The time between animation frames is what a frame costs on the page: the 3D scene's
    // resolution follows it.
    const double now = emscripten_get_now();
    if (lastFrameMs > 0) engine::SceneResolution::ReportFrameTime(static_cast<float>((now - lastFrameMs) / 1000.0));
    lastFrameMs = now;
    app::LoadingCatchUp::RunFrame(*webGame, [] { return emscripten_get_now() / 1000.0; }, CatchUpBudgetSeconds);
    if (!firstFrameShown) {
      firstFrameShown = true;
      MarkStartUp("ty-first-frame");
      EM_ASM({ if (Module.tyFirstFrame) Module.tyFirstFrame(); });
    }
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

/** The share of the drawing buffer's pixels the 3D scene is drawn with now (the browser tests). */
extern "C" EMSCRIPTEN_KEEPALIVE float ty_web_scene_scale() { return engine::SceneResolution::Scale(); }

/** What the last frame drew, for the browser tests: whether its interface was kept and redrawn
 *  only where it changed, and the pixels redrawn of the buffer's. The text lives until the next call. */
extern "C" EMSCRIPTEN_KEEPALIVE const char* ty_web_frame_stats() {
  static std::string text;
  auto* web = webGame ? dynamic_cast<platform::WebPlatform*>(&webGame->Platform()) : nullptr;
  if (!web) return "null";
  const platform::FrameStats& stats = web->Gles().LastFrameStats();
  text = "{\"kept\":" + std::to_string(stats.keptInterface) + ",\"redrawnPixels\":" + std::to_string(stats.redrawnPixels) +
         ",\"pixels\":" + std::to_string(static_cast<long long>(web->Canvas().DrawableWidth()) * web->Canvas().DrawableHeight()) + "}";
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
  MarkStartUp("ty-main");
  platform::WebLog::Install();
  engine::WebRequest::SetPlatformRequest(&webFetch);
  if (options.dataDir.empty()) options.dataDir = WebDataDir;
  platform::WebStorage::Mount(options.dataDir, game::SaveSettings::FileName);
#if TY_WEB_SOUNDS
  try {
    MakeSounds(options.contentDir.empty() ? app::DefaultContentDir() : options.contentDir);
  } catch (const std::exception& e) {
    engine::Log::Error("the sounds could not be made ({}): the game plays silent", e.what());
  }
  MarkStartUp("ty-sounds-made");
#endif
  platform::WebFolderLock::Install();
  // Every atomic save write is copied to the browser's storage.
  engine::PersistentStorage::SetWrittenHandler([] { platform::WebStorage::Written(); });
  try {
    webGame = std::make_unique<app::GameApp>(options, app::CreatePlatform(options));
  } catch (const std::exception& e) {
    engine::Log::Error("torqueyard cannot start: {}", e.what());
    return 1;
  }
  MarkStartUp("ty-game-made");
  if (auto* web = dynamic_cast<platform::WebPlatform*>(&webGame->Platform())) {
    web->Input().SetChangeHandler([] {
      if (!webStarted) return;
      try {
        webGame->DeliverInputNow();
      } catch (const std::exception& e) {
        engine::Log::Error("torqueyard: a change of the page's focus failed: {}", e.what());
      }
    });
    // Hidden or left, the game has stopped here: the leave time is now, and the save is made now.
    web->Input().SetLeaveHandler([] {
      if (!webStarted) return;
      if (game::GameDataSystem* data = game::GameDataSystem::Get()) {
        data->SetLastLeaveGameUtcTime(game::WallClock::NowUnixSeconds());
        data->Save();
      }
    });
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
