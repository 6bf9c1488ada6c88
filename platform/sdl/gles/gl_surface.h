#pragma once
// What the renderer needs from whoever made its OpenGL ES context: the drawable size and a way to
// show a finished frame. SDL provides it on the desktop; a phone port provides its own and keeps
// the renderer.

namespace platform {

class GlSurface {
 public:
  virtual ~GlSurface() = default;
  /** Size of the default framebuffer in pixels. */
  virtual int DrawableWidth() const = 0;
  virtual int DrawableHeight() const = 0;
  /** Shows the back buffer (its content is undefined afterwards). */
  virtual void Present() = 0;
  /** An OpenGL ES extension function by name, or null: a surface need not offer any. */
  virtual void* ProcAddress(const char* /*name*/) const { return nullptr; }
};

}  // namespace platform
