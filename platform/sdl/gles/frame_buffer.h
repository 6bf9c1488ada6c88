#pragma once
// An off-screen colour target with a depth buffer: cameras drawing into render textures, and the
// picture a post-process pass reads.
#include "platform/sdl/gles/gl.h"

namespace platform {

class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;
  ~FrameBuffer();

  /** Makes the target width x height (recreating it when the size changed); false if the driver
   *  refused it. windowOrder asks for the window's byte order (BGRA) where the driver offers it,
   *  so copying the target to the window can be a plain copy. */
  bool Ensure(int width, int height, bool windowOrder = false);
  void Bind() const;
  GLuint Id() const { return fbo; }
  GLuint ColorTexture() const { return color; }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  void Release();
  bool Create(int width, int height, bool windowOrder);
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
  bool windowOrder = false;
};

}  // namespace platform
