#pragma once
// The desktop backend: an SDL2 window with an OpenGL ES 3.0 context, the GLES renderer, mouse and
// touch input, SDL audio, vibration and the browser. With no display, SDL_VIDEODRIVER=offscreen
// still gives real OpenGL ES (tests, screenshots, benchmarks); construction fails with an
// exception only when no window or context can be made at all.
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "platform/sdl/gles/gles_renderer.h"
#include "platform/sdl/sdl_audio_device.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_url_opener.h"
#include "platform/sdl/sdl_vibrator.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

struct SdlPlatformOptions {
  /** Window size in points (the drawable may be larger on a high-density display). */
  int width = 540;
  int height = 960;
  std::string title = "Torque Yard";
  bool vsync = true;
  /** Opens the sound device; tests and benchmarks that need no sound leave it closed. */
  bool audio = true;
  /** Searched for fonts before the system font folders. */
  std::string fontDir;
  /** Where F12 and Print Screen save pictures; empty for the persistent data folder. */
  std::string screenshotDir;
};

class SdlPlatform : public engine::IPlatform {
 public:
  /** Starts SDL's video, opens the window and its context; throws std::runtime_error when that
   *  is impossible (the app then falls back to headless or exits with the message). */
  explicit SdlPlatform(const SdlPlatformOptions& options = {});
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform() override;

  std::string_view Name() const override { return "sdl"; }
  engine::IRenderer* Renderer() override { return renderer.get(); }
  engine::IAudioDevice* AudioDevice() override { return &audio; }
  engine::IInputSource* InputSource() override { return &input; }
  engine::IVibrator* Vibrator() override { return &vibrator; }
  engine::IUrlOpener* UrlOpener() override { return &urlOpener; }
  engine::IClock* Clock() override { return &clock; }
  double DisplayRefreshRate() const override { return window->RefreshRate(); }

  SdlWindow& Window() { return *window; }
  GlesRenderer& Gles() { return *renderer; }
  SdlInput& Input() { return input; }
  SdlAudioDevice& Audio() { return audio; }
  SdlVibrator& Vibration() { return vibrator; }

 private:
  /** Owns SDL's initialisation so it ends after every piece below has closed. */
  struct Session {
    Session();
    ~Session();
  };

  Session session;
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlesRenderer> renderer;
  SdlInput input;
  SdlAudioDevice audio;
  SdlVibrator vibrator;
  SdlUrlOpener urlOpener;
  SdlClock clock;
  std::string screenshotDir;
};

}  // namespace platform
