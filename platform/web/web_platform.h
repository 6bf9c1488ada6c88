#pragma once
// The browser backend: the page's canvas with WebGL2, the desktop's OpenGL ES 3.0 renderer on it,
// mouse, touch and keys, Web Audio, vibration where the device has it, new tabs for addresses and
// the page's clock. The browser paces the frames (one per animation frame).
#include <memory>
#include <string>

#include "engine/platform/platform.h"
#include "platform/sdl/gles/gles_renderer.h"
#include "platform/web/web_audio_device.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_clock.h"
#include "platform/web/web_input.h"
#include "platform/web/web_url_opener.h"
#include "platform/web/web_vibrator.h"

namespace platform {

struct WebPlatformOptions {
  /** The canvas the game draws on. */
  std::string canvas = "#canvas";
  /** The packaged fonts. */
  std::string fontDir = "/fonts";
  bool audio = true;
};

class WebPlatform : public engine::IPlatform {
 public:
  /** Throws std::runtime_error when the browser offers no WebGL2. */
  explicit WebPlatform(const WebPlatformOptions& options = {});
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;
  ~WebPlatform() override;

  std::string_view Name() const override { return "web"; }
  engine::IRenderer* Renderer() override { return renderer.get(); }
  engine::IAudioDevice* AudioDevice() override { return &audio; }
  engine::IInputSource* InputSource() override { return input.get(); }
  engine::IVibrator* Vibrator() override { return &vibrator; }
  engine::IUrlOpener* UrlOpener() override { return &urlOpener; }
  engine::IClock* Clock() override { return &clock; }
  bool PacesFrames() const override { return true; }

  WebCanvas& Canvas() { return *canvas; }
  GlesRenderer& Gles() { return *renderer; }
  WebInput& Input() { return *input; }

 private:
  std::unique_ptr<WebCanvas> canvas;
  std::unique_ptr<GlesRenderer> renderer;
  std::unique_ptr<WebInput> input;
  WebAudioDevice audio;
  WebVibrator vibrator;
  WebUrlOpener urlOpener;
  WebClock clock;
};

}  // namespace platform
