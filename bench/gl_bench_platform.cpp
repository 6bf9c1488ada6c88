/*
 * Gives the benchmarks one lazily made SDL platform to share and a reading of the process's CPU
 * time, taken before and after a measured stretch.
 */
#include "bench/gl_bench_platform.h"

#include <time.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/log.h"

namespace bench {

platform::SdlPlatform* SharedGlPlatform() {
  static std::unique_ptr<platform::SdlPlatform> sdl;
  static bool tried = false;
  if (!tried) {
    // Set before the attempt, so a failure is remembered and later calls return null at once.
    tried = true;
    // The final 0 keeps a driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    platform::SdlPlatformOptions options;
    options.audio = false;
    options.vsync = false;
    try {
      sdl = std::make_unique<platform::SdlPlatform>(options);
    } catch (const std::exception& e) {
      engine::Log::Error("no OpenGL ES context: {0}", e.what());
    }
  }
  return sdl.get();
}

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
