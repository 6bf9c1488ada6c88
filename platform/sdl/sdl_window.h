#pragma once
// The desktop window with its OpenGL ES 3.0 context. It keeps engine::Screen in step with the
// drawable size (pixels, which on a high-density display differ from window points) and reports
// the full window as the safe area, since a desktop window has no notch.
#include <string>

#include "platform/sdl/gles/gl_surface.h"

struct SDL_Window;

namespace platform {

struct SdlWindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Torque Yard";
  bool resizable = true;
  /** Waits for the display's refresh when presenting; benchmarks turn it off. */
  bool vsync = true;
};

class SdlWindow : public GlSurface {
 public:
  /** Opens the window and its context; throws std::runtime_error (with SDL's reason) when
   *  there is no video device or no OpenGL ES 3.0. Needs SDL's video subsystem started. */
  explicit SdlWindow(const SdlWindowOptions& options);
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  int DrawableWidth() const override { return drawableWidth; }
  int DrawableHeight() const override { return drawableHeight; }
  void Present() override;
  void* ProcAddress(const char* name) const override;

  /** The refresh of the display the window is on, in Hz; 0 when the display does not say. */
  double RefreshRate() const { return refreshRate; }
  /** True when presenting waits for the display's refresh. */
  bool VsyncOn() const { return vsyncOn; }
  /** Reads the drawable size (and the display's refresh) again and passes the size to
   *  engine::Screen; true if it changed. */
  bool RefreshSize();
  /** Drawable pixels per window point (1 unless the display is high-density). */
  float PixelScaleX() const { return pixelScaleX; }
  float PixelScaleY() const { return pixelScaleY; }
  unsigned WindowId() const;
  SDL_Window* Handle() const { return window; }

 private:
  SDL_Window* window = nullptr;
  void* context = nullptr;
  int drawableWidth = 0, drawableHeight = 0;
  float pixelScaleX = 1, pixelScaleY = 1;
  double refreshRate = 0;
  bool vsyncOn = false;
};

}  // namespace platform
