#pragma once
// An off-screen colour target, with a depth buffer or without: cameras drawing into render
// textures, the picture a post-process pass reads, and the kept picture of the interface.
#include <string_view>

#include "platform/sdl/gles/gl.h"

namespace platform {

/** glFramebufferParameteriMESA, of GL_MESA_framebuffer_flip_y. */
using FramebufferParameterFunction = void(GL_APIENTRYP)(GLenum target, GLenum name, GLint value);

struct FrameBufferLayout {
  /** The window's byte order (BGRA) where the driver offers it, so a copy to the window can be a plain copy. */
  bool windowOrder = false;
  /** A depth buffer (flat quads are cheaper on a software rasteriser without one). */
  bool depth = true;
  /** Given, the target keeps its rows the way the window keeps them (GL_MESA_framebuffer_flip_y):
   *  an unflipped copy to the window is then a memory copy, and drawing into it rasterises
   *  exactly as drawing into the window does. */
  FramebufferParameterFunction flipY = nullptr;
  bool operator==(const FrameBufferLayout&) const = default;
};

/** Whether the current context offers the OpenGL ES extension of that name. */
bool HasGlExtension(std::string_view name);

class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;
  ~FrameBuffer();

  /** Makes the target width x height (recreating it when the size or layout changed); false if
   *  the driver refused it. */
  bool Ensure(int width, int height, FrameBufferLayout layout = {});
  void Bind() const;
  GLuint Id() const { return fbo; }
  GLuint ColorTexture() const { return color; }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  void Release();
  bool Create(int width, int height, bool bgra, const FrameBufferLayout& layout);
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  FrameBufferLayout layout;
};

}  // namespace platform
