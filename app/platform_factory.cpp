/*
 * Chooses the backend in two stages: the build flags decide which window backend is compiled in,
 * web before SDL, and the options decide at run time whether it is tried.
 */
#include "app/platform_factory.h"

#include <exception>

#include "engine/core/log.h"
#include "platform/headless/headless_platform.h"
#if TY_HAS_SDL
#include "platform/sdl/sdl_platform.h"
#endif
#if TY_HAS_WEB
#include "platform/web/web_platform.h"
#endif

namespace app {

std::unique_ptr<engine::IPlatform> CreatePlatform(LaunchOptions& options) {
  if (!options.headless) {
#if TY_HAS_WEB
    // A page without WebGL2 has nothing to play on: the error reaches the page.
    return std::make_unique<platform::WebPlatform>();
#elif TY_HAS_SDL
    // Only exceptions derived from std::exception lead to the fallback; others reach the caller.
    try {
      platform::SdlPlatformOptions sdl;
      sdl.width = options.width;
      sdl.height = options.height;
      return std::make_unique<platform::SdlPlatform>(sdl);
    } catch (const std::exception& e) {
      engine::Log::Warning("no window could open ({0}); running headless", e.what());
      options.headless = true;
    }
#else
    engine::Log::Warning("this build has no window backend; running headless");
    options.headless = true;
#endif
  }
  // Reached when headless was asked for, or after a fallback above has set the flag.
  return std::make_unique<platform::HeadlessPlatform>();
}

}  // namespace app
