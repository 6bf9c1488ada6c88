#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace platform {
namespace {
void ChooseVideoDriver() {
  if (std::getenv("SDL_VIDEODRIVER")) return;
  // Left alone, SDL tries Wayland first even where there is none; with no display at all the
  // off-screen driver still gives real OpenGL ES.
  bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr, x11 = std::getenv("DISPLAY") != nullptr;
  if (!wayland && !x11) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  else if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}
}  // namespace

SdlPlatform::Session::Session() {
  ChooseVideoDriver();
  // Touches are handled as fingers; SDL's mouse copies of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());
}

SdlPlatform::Session::~Session() { SDL_Quit(); }

SdlPlatform::SdlPlatform(const SdlPlatformOptions& options) : input(nullptr), screenshotDir(options.screenshotDir) {
  SdlWindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  windowOptions.title = options.title;
  windowOptions.vsync = options.vsync;
  window = std::make_unique<SdlWindow>(windowOptions);
  GlesRendererOptions rendererOptions;
  rendererOptions.fontDir = options.fontDir;
  renderer = std::make_unique<GlesRenderer>(*window, rendererOptions);
  input = SdlInput(window.get());
  input.SetResizeHandler([this](int w, int h) { renderer->Resize(w, h); });
  input.SetScreenshotHandler([this] {
    std::string dir = screenshotDir.empty() ? engine::Application::PersistentDataPath() : screenshotDir;
    std::string path = (std::filesystem::path(dir) / ("screenshot-" + std::to_string(engine::Time::FrameCount()) + ".png")).string();
    renderer->RequestScreenshot(path);
  });
  if (options.audio) audio.Start();
}

SdlPlatform::~SdlPlatform() {
  audio.Stop();
  // The renderer's GL objects go while the context (owned by the window) still exists.
  renderer.reset();
  window.reset();
}

}  // namespace platform
