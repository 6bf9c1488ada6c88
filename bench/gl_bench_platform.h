#pragma once
// The benchmark program's one OpenGL ES window (SDL_VIDEODRIVER=offscreen, no vsync, no sound);
// the game draws into it through platform::OffscreenGamePlatform.
#include "platform/sdl/sdl_platform.h"

namespace bench {

/** The shared SDL platform, made on first use; null (with a log line) when there is no context. */
platform::SdlPlatform* SharedGlPlatform();

/** CPU seconds of every thread of the process: the rasteriser's threads do most of a frame's work. */
double ProcessCpuSeconds();

}  // namespace bench
