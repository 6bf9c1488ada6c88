#pragma once
// A backend is one IPlatform bundling its pieces; the app picks one (headless or SDL) at start and
// registers it with Platform::SetCurrent so engine services (OpenURL, vibration) can reach it.
// Any piece may be null when the backend has none.
#include <string_view>

#include "engine/platform/audio_device.h"
#include "engine/platform/clock.h"
#include "engine/platform/input_source.h"
#include "engine/platform/renderer.h"
#include "engine/platform/url_opener.h"
#include "engine/platform/vibrator.h"

namespace engine {

class IPlatform {
 public:
  virtual ~IPlatform() = default;
  /** Short name for logs and --headless checks ("headless", "sdl"). */
  virtual std::string_view Name() const = 0;
  virtual IRenderer* Renderer() = 0;
  virtual IAudioDevice* AudioDevice() = 0;
  virtual IInputSource* InputSource() = 0;
  virtual IVibrator* Vibrator() = 0;
  virtual IUrlOpener* UrlOpener() = 0;
  virtual IClock* Clock() = 0;
  /** How often the display shows a new picture, in Hz; 0 when unknown or there is no display. */
  virtual double DisplayRefreshRate() const { return 0; }
  /** True when the host calls each frame at the display's pace by itself (a browser's animation
   *  frames), so the game must not wait between frames. */
  virtual bool PacesFrames() const { return false; }
};

class Platform {
 public:
  /** The registered backend, or null before the app set one (unit tests). */
  static IPlatform* Current() { return current; }
  /** Registers a backend the caller keeps alive; null unregisters. */
  static void SetCurrent(IPlatform* platform) { current = platform; }

 private:
  static inline IPlatform* current = nullptr;
};

}  // namespace engine
