/*
 * Uploads engine textures to GL on demand and keeps beside each copy what its pixels let the
 * drawing code skip. Get does this work when a texture is new or its version differs; SolidColor
 * goes through Get and reads the same entry, while RegionOpaque scans the CPU pixels and keeps its
 * answers in a separate table. Uploads and idle frees are reported through MarkChanged. EndFrame
 * advances the counter that Get stamps on entries, so age is measured in EndFrame calls.
 */
#include "platform/sdl/gles/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture.h"

namespace platform {
namespace {
// Leaves the new texture bound. Only level 0 is filled, so the filter must be one without mipmaps:
// GL's default minifying filter expects them and would leave the texture incomplete.
GLuint MakeTexture(int width, int height, const void* rgba, GLint filter, GLint wrap) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}
}  // namespace

// Needs the GL context still current. Render target textures belong to the caller of
// SetRenderTarget and are not deleted here.
TextureCache::~TextureCache() {
  for (auto& [key, e] : entries) glDeleteTextures(1, &e.id);
  if (white) glDeleteTextures(1, &white);
  if (softDot) glDeleteTextures(1, &softDot);
}

void TextureCache::MarkChanged(GLuint id) {
  if (overflowed || std::find(changed.begin(), changed.end(), id) != changed.end()) return;
  constexpr std::size_t most = 256;  // past this a linear search is slower than redrawing
  // The 257th different name drops the whole list; later names are then ignored until
  // ClearChanged, and Overflowed is the only signal.
  if (changed.size() >= most) {
    overflowed = true;
    changed.clear();
    return;
  }
  changed.push_back(id);
}

GLuint TextureCache::White() {
  if (!white) {
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    white = MakeTexture(1, 1, pixel, GL_NEAREST, GL_CLAMP_TO_EDGE);
    MarkChanged(white);
  }
  return white;
}

GLuint TextureCache::SoftDot() {
  if (!softDot) {
    constexpr int size = 32;
    std::vector<std::uint8_t> pixels(size * size * 4, 255);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // Alpha falls to zero at the inscribed circle, squared for a soft rim: at pixel (15, 15) d
        // is about 0.044, a about 0.956 and the byte 233.
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        pixels[static_cast<std::size_t>((y * size + x) * 4 + 3)] = static_cast<std::uint8_t>(std::lround(a * a * 255));
      }
    softDot = MakeTexture(size, size, pixels.data(), GL_LINEAR, GL_CLAMP_TO_EDGE);
    MarkChanged(softDot);
  }
  return softDot;
}

GLuint TextureCache::Get(const engine::Texture* texture, bool* opaque) {
  if (!texture) {
    if (opaque) *opaque = true;
    return White();
  }
  if (texture->RenderTargetId()) {
    // Until its camera first draws, the texture shows its own (clear) pixels.
    auto target = renderTargets.find(texture->RenderTargetId());
    if (target != renderTargets.end()) {
      if (opaque) *opaque = target->second.opaque;
      return target->second.texture;
    }
  }
  Entry& e = entries[texture->Id()];
  e.lastUsed = frame;
  // The id test matters for an entry the lookup has just created: its version 0 could equal the
  // texture's before anything was uploaded.
  if (e.id && e.version == texture->Version()) {
    if (opaque) *opaque = e.opaque;
    return e.id;
  }
  GLint filter = texture->GetFilterMode() == engine::FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint wrap = texture->GetWrapMode() == engine::WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  // An unchanged size reuses the storage and the GL name; otherwise the name may change, so ask
  // again rather than keep it.
  if (e.id && e.width == texture->Width() && e.height == texture->Height()) {
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, e.width, e.height, GL_RGBA, GL_UNSIGNED_BYTE, texture->Pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  } else {
    if (e.id) glDeleteTextures(1, &e.id);
    e.id = MakeTexture(texture->Width(), texture->Height(), texture->Pixels().data(), filter, wrap);
    e.width = texture->Width();
    e.height = texture->Height();
  }
  e.version = texture->Version();
  MarkChanged(e.id);
  const auto& pixels = texture->Pixels();
  e.opaque = true;
  for (std::size_t i = 3; i < pixels.size() && e.opaque; i += 4) e.opaque = pixels[i] == 255;
  // Solid until a pixel differs from the first; a picture without pixels has no colour to report.
  e.solid = pixels.size() >= 4;
  if (e.solid) std::copy(pixels.begin(), pixels.begin() + 4, e.color);
  for (std::size_t i = 4; i < pixels.size() && e.solid; i += 4)
    e.solid = std::equal(e.color, e.color + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
  if (opaque) *opaque = e.opaque;
  return e.id;
}

bool TextureCache::SolidColor(const engine::Texture* texture, std::uint8_t rgba[4]) {
  if (!texture) {
    std::fill(rgba, rgba + 4, std::uint8_t{255});
    return true;
  }
  if (texture->RenderTargetId()) return false;  // its pixels are on the GPU and change every frame
  // Brings the entry up to date, so solid and color describe the current version; this also counts
  // as a use.
  Get(texture);
  const Entry& e = entries[texture->Id()];
  if (e.solid) std::copy(e.color, e.color + 4, rgba);
  return e.solid;
}

bool TextureCache::RegionOpaque(const engine::Texture* texture, int x0, int y0, int x1, int y1) {
  if (!texture || texture->RenderTargetId()) return false;
  // Clamped before the key is built, so rectangles that differ only outside the texture share one
  // answer.
  x0 = std::clamp(x0, 0, texture->Width()), x1 = std::clamp(x1, 0, texture->Width());
  y0 = std::clamp(y0, 0, texture->Height()), y1 = std::clamp(y1, 0, texture->Height());
  if (x0 >= x1 || y0 >= y1) return false;
  const RegionKey key{texture->Id(), texture->Version(), x0, y0, x1, y1};
  if (auto found = opaqueRegions.find(key); found != opaqueRegions.end()) return found->second;
  if (opaqueRegions.size() > 4096) opaqueRegions.clear();  // old versions of changing textures
  const auto& pixels = texture->Pixels();
  bool opaque = true;
  for (int y = y0; y < y1 && opaque; ++y)
    for (int x = x0; x < x1 && opaque; ++x)
      opaque = pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->Width()) + static_cast<std::size_t>(x)) * 4 + 3] == 255;
  opaqueRegions.emplace(key, opaque);
  return opaque;
}

void TextureCache::EndFrame(int maxIdleFrames) {
  ++frame;
  // Sweeping every 60 frames lets entries outlast the limit: with 300, one last used at frame 10
  // survives frame 300 and goes at 360.
  if (frame % 60 != 0) return;
  for (auto it = entries.begin(); it != entries.end();) {
    if (frame - it->second.lastUsed > maxIdleFrames) {
      MarkChanged(it->second.id);  // the name may come back for another picture
      glDeleteTextures(1, &it->second.id);
      it = entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
