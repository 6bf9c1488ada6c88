#pragma once
// Copies an off-screen picture to the window with one full-screen triangle, sampling it where
// each window pixel lies: the same size gives the picture pixel for pixel, a smaller picture is
// stretched with bilinear filtering. On a software rasteriser behind a browser (SwiftShader under
// ANGLE) a blit of the whole window costs about two full-screen passes, this about one; where
// the driver's blit is a memory copy (Mesa with GL_MESA_framebuffer_flip_y) the renderer blits.
#include "platform/sdl/gles/gl.h"

namespace platform {

class WindowCopyPass {
 public:
  WindowCopyPass() = default;
  WindowCopyPass(const WindowCopyPass&) = delete;
  WindowCopyPass& operator=(const WindowCopyPass&) = delete;
  ~WindowCopyPass();

  /** Compiles the program now, so the first copy does not wait for it; false if it did not build. */
  bool Prepare();
  /** Draws texture over the whole of the bound framebuffer (width x height pixels); upsideDown
   *  when the picture is stored bottom row first. Leaves depth, blending, culling and the
   *  scissor off. False (nothing drawn) when the program did not build. */
  bool Draw(GLuint texture, int width, int height, bool upsideDown);

 private:
  GLuint program = 0, vao = 0;
  GLint sourceLocation = -1, scaleLocation = -1, flipLocation = -1;
  bool tried = false;
};

}  // namespace platform
