#pragma once
// The SDL platform the drawing tests share: no window on screen, no sound, no vsync, real OpenGL ES
// (SDL_VIDEODRIVER=offscreen unless the caller chose a driver).
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace platform_test {

/** The platform, or null with why set when this machine has no OpenGL ES context (the test skips). */
inline std::unique_ptr<platform::SdlPlatform> OpenOffscreenSdl(std::string& why) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  platform::SdlPlatformOptions options;
  options.audio = false;
  options.vsync = false;
  try {
    return std::make_unique<platform::SdlPlatform>(options);
  } catch (const std::exception& e) {
    why = e.what();
    return nullptr;
  }
}

}  // namespace platform_test
