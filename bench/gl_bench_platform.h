#pragma once
// The benchmark program's one OpenGL ES window (SDL_VIDEODRIVER=offscreen, no vsync, no sound),
// and a platform that draws the real game into it while input and time come from the headless
// backend, so every run plays the same frames.
#include <string_view>

#include "engine/platform/platform.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

namespace bench {

/** The shared SDL platform, made on first use; null (with a log line) when there is no context. */
platform::SdlPlatform* SharedGlPlatform();

/** CPU seconds of every thread of the process: the rasteriser's threads do most of a frame's work. */
double ProcessCpuSeconds();

class GlBenchPlatform final : public engine::IPlatform {
 public:
  explicit GlBenchPlatform(platform::SdlPlatform& sdl) : sdl(sdl) {}
  std::string_view Name() const override { return "sdl"; }
  engine::IRenderer* Renderer() override { return &sdl.Gles(); }
  engine::IAudioDevice* AudioDevice() override { return nullptr; }
  engine::IInputSource* InputSource() override { return &headless.input; }
  engine::IVibrator* Vibrator() override { return &headless.vibrator; }
  engine::IUrlOpener* UrlOpener() override { return &headless.urlOpener; }
  engine::IClock* Clock() override { return &headless.clock; }

 private:
  platform::SdlPlatform& sdl;
  platform::HeadlessPlatform headless;
};

}  // namespace bench
