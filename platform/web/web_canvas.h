#pragma once
// The page's canvas with a WebGL2 context (WebGL2 is OpenGL ES 3.0, so the desktop's renderer
// draws on it unchanged). The canvas fills its box on the page; its drawing buffer follows the
// box's size times the device pixel ratio (at most 2, and a longer side of at most 1920 pixels;
// the page scales the buffer up to the box), and engine::Screen follows the drawing buffer. The
// 3D scene is drawn with at most 1.25 pixels per CSS pixel, fewer while frames are slow (see
// engine/render/scene_resolution.h), and the interface with all of the buffer's. The
// browser shows a frame when the animation-frame callback returns, so Present has nothing to do.
#include <string>

#include "platform/sdl/gles/gl_surface.h"

namespace platform {

class WebCanvas : public GlSurface {
 public:
  /** Makes the WebGL2 context on the canvas matched by selector (e.g. "#canvas") and makes it
   *  current; throws std::runtime_error when the browser offers no WebGL2. */
  explicit WebCanvas(std::string selector);
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;
  ~WebCanvas() override;

  int DrawableWidth() const override { return drawableWidth; }
  int DrawableHeight() const override { return drawableHeight; }
  void Present() override {}

  /** Sizes the drawing buffer to the canvas box again; true (and engine::Screen updated) when it changed. */
  bool RefreshSize();
  /** Drawing-buffer pixels per CSS pixel of the canvas box, across and down. */
  double PixelsPerCssX() const { return pixelsPerCssX; }
  double PixelsPerCssY() const { return pixelsPerCssY; }
  const std::string& Selector() const { return selector; }

 private:
  std::string selector;
  int context = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE, kept out of the header
  int drawableWidth = 0, drawableHeight = 0;
  double pixelsPerCssX = 1, pixelsPerCssY = 1;
};

}  // namespace platform
