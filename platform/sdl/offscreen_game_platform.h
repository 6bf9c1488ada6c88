#pragma once
// Pictures from the window's OpenGL ES renderer, with input, time, vibration and addresses from
// the headless backend: the real game drawn off screen (SDL_VIDEODRIVER=offscreen) frame by frame
// on a fixed clock, so benchmarks and picture tests play the same frames every run.
#include <string_view>

#include "engine/platform/platform.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

namespace platform {

class OffscreenGamePlatform final : public engine::IPlatform {
 public:
  explicit OffscreenGamePlatform(SdlPlatform& sdl) : sdl(sdl) {}
  std::string_view Name() const override { return "sdl"; }
  engine::IRenderer* Renderer() override { return &sdl.Gles(); }
  engine::IAudioDevice* AudioDevice() override { return nullptr; }
  engine::IInputSource* InputSource() override { return &headless.input; }
  engine::IVibrator* Vibrator() override { return &headless.vibrator; }
  engine::IUrlOpener* UrlOpener() override { return &headless.urlOpener; }
  engine::IClock* Clock() override { return &headless.clock; }

 private:
  SdlPlatform& sdl;
  HeadlessPlatform headless;
};

}  // namespace platform
