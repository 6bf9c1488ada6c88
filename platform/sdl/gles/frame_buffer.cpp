/*
 * Owns an off-screen colour texture with an optional depth buffer and rebuilds both when the
 * wanted size or layout changes. Callers go through Ensure, which drops the old objects, has
 * Create build new ones and clears up after a failed attempt. Creating, binding and releasing need
 * the GL context to be current.
 */
#include "platform/sdl/gles/frame_buffer.h"

#include <string_view>

#include "engine/core/log.h"

namespace platform {

bool HasGlExtension(std::string_view wanted) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const char* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    if (name && std::string_view(name) == wanted) return true;
  }
  return false;
}

FrameBuffer::~FrameBuffer() { Release(); }

// Zeroing the names makes a repeated call harmless and makes the next Ensure build afresh.
void FrameBuffer::Release() {
  if (fbo) glDeleteFramebuffers(1, &fbo);
  if (color) glDeleteTextures(1, &color);
  if (depth) glDeleteRenderbuffers(1, &depth);
  fbo = color = depth = 0;
  width = height = 0;
}

namespace {
// GL_EXT_texture_format_BGRA8888, which Mesa and most phone drivers offer.
constexpr GLenum Bgra = 0x80E1;
// GL_FRAMEBUFFER_FLIP_Y_MESA.
constexpr GLenum FlipY = 0x8BBB;

bool HasBgraTextures() {
  // Asked once and kept for the life of the process, so the first call must come with the context
  // current.
  static const bool has = HasGlExtension("GL_EXT_texture_format_BGRA8888");
  return has;
}
}  // namespace

bool FrameBuffer::Ensure(int w, int h, FrameBufferLayout wanted) {
  if (fbo && w == width && h == height && wanted == layout) return true;
  Release();
  // The old target is already gone here, so a size such as 0x720 leaves none at all.
  if (w < 1 || h < 1) return false;
  if (wanted.windowOrder && HasBgraTextures()) {
    if (Create(w, h, true, wanted)) return true;
    // Create overwrites the names, so what the failed BGRA attempt made has to be deleted before
    // RGBA is tried.
    Release();
  }
  if (!Create(w, h, false, wanted)) {
    Release();
    return false;
  }
  return true;
}

bool FrameBuffer::Create(int w, int h, bool bgra, const FrameBufferLayout& wanted) {
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  if (bgra)
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(Bgra), w, h, 0, Bgra, GL_UNSIGNED_BYTE, nullptr);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete for sampling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (wanted.depth) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, w, h);
  }
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (wanted.depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  if (wanted.flipY) wanted.flipY(GL_FRAMEBUFFER, FlipY, GL_TRUE);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // A BGRA failure is not logged, since Ensure still has RGBA to fall back on.
    if (!bgra) engine::Log::Error("off-screen target {0}x{1} is incomplete (0x{2:x})", w, h, status);
    return false;
  }
  width = w;
  height = h;
  layout = wanted;  // as asked for, so the next Ensure does not retry what the driver refused
  return true;
}

void FrameBuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo); }

}  // namespace platform
