/*
 * Draws the source picture through the blur program as one quad filling the current viewport. The
 * camera must have drawn into Source first, and the destination framebuffer and viewport must be
 * bound before Apply. The quad is built on the first Apply and reused. Depth test, blending and
 * culling stay off afterwards, so later drawing must set what it needs.
 */
#include "platform/sdl/gles/radial_blur_pass.h"

#include "platform/sdl/gles/mesh_cache.h"

namespace platform {

RadialBlurPass::~RadialBlurPass() {
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
}

void RadialBlurPass::Apply(ShaderLibrary& shaders, const engine::RadialBlurSettings& settings, bool upsideDown) {
  const RadialBlurProgram& program = shaders.RadialBlur();
  // Without a program or a source picture the destination stays untouched.
  if (!program.id || !source.Id()) return;
  if (!vao) {
    // x, y, z, u, v for a strip covering clip space.
    const float quad[] = {-1, -1, 0, 0, 0, 1, -1, 0, 1, 0, -1, 1, 0, 0, 1, 1, 1, 0, 1, 1};
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(Attribute::Position);
    glVertexAttribPointer(Attribute::Position, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    glEnableVertexAttribArray(Attribute::Uv);
    // A vertex is 20 bytes, with u and v after the 12 bytes of position.
    glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));
  }
  glBindVertexArray(vao);
  glUseProgram(program.id);
  // A centre at y = 0.3 becomes 0.7 in a flipped picture.
  glUniform2f(program.center, settings.center.x, upsideDown ? 1 - settings.center.y : settings.center.y);
  glUniform1f(program.width, settings.width);
  glUniform1f(program.strength, settings.strength);
  glUniform1f(program.innerRadius, settings.innerRadius);
  glUniform1f(program.aspect, source.Height() > 0 ? static_cast<float>(source.Width()) / static_cast<float>(source.Height()) : 1.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source.ColorTexture());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

}  // namespace platform
