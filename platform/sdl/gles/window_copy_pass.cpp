#include "platform/sdl/gles/window_copy_pass.h"

#include "platform/sdl/gles/shader_library.h"

namespace platform {
namespace {
// One triangle that covers clip space, made from the vertex index alone.
constexpr const char* CopyVertex = R"(#version 300 es
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Window pixel centres map to picture coordinates in full precision: a picture of the window's
// size is sampled at its texel centres, which bilinear filtering returns unchanged.
constexpr const char* CopyFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uSource;
uniform vec2 uScale;
uniform float uFlip;
out vec4 fragColor;
void main() {
  vec2 uv = gl_FragCoord.xy * uScale;
  uv.y = mix(uv.y, 1.0 - uv.y, uFlip);
  fragColor = vec4(texture(uSource, uv).rgb, 1.0);
}
)";

}  // namespace

WindowCopyPass::~WindowCopyPass() {
  if (program) glDeleteProgram(program);
  if (vao) glDeleteVertexArrays(1, &vao);
}

bool WindowCopyPass::Prepare() {
  if (tried) return program != 0;
  tried = true;
  program = LinkShaderProgram(CopyVertex, CopyFragment, "window copy");
  if (!program) return false;
  sourceLocation = glGetUniformLocation(program, "uSource");
  scaleLocation = glGetUniformLocation(program, "uScale");
  flipLocation = glGetUniformLocation(program, "uFlip");
  glGenVertexArrays(1, &vao);
  return true;
}

bool WindowCopyPass::Draw(GLuint texture, int width, int height, bool upsideDown) {
  if (!Prepare() || !texture || width < 1 || height < 1) return false;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glUseProgram(program);
  glUniform1i(sourceLocation, 0);
  glUniform2f(scaleLocation, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  glUniform1f(flipLocation, upsideDown ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  return true;
}

}  // namespace platform
