#pragma once
// The camera's radial (zoom) blur: the camera draws into an off-screen picture, and this pass
// draws it back over the camera's viewport smeared towards the blur centre. It runs only while the
// effect is visible, since a full-screen pass is the most expensive thing a software renderer does.
#include "engine/render/post_process.h"
#include "platform/sdl/gles/frame_buffer.h"
#include "platform/sdl/gles/shader_library.h"

namespace platform {

class RadialBlurPass {
 public:
  RadialBlurPass() = default;
  RadialBlurPass(const RadialBlurPass&) = delete;
  RadialBlurPass& operator=(const RadialBlurPass&) = delete;
  ~RadialBlurPass();

  /** The picture the camera draws into, sized to its viewport. */
  FrameBuffer& Source() { return source; }
  /** Draws the source blurred into the bound framebuffer's current viewport; upsideDown when the
   *  picture is stored bottom row first (the renderer's scene target). */
  void Apply(ShaderLibrary& shaders, const engine::RadialBlurSettings& settings, bool upsideDown = false);

 private:
  FrameBuffer source;
  GLuint vao = 0, vbo = 0;
};

}  // namespace platform
