/*
 * Draws target ids from an atomic counter that starts at 1 and stamps each on the target's
 * readback texture, where zero marks an ordinary texture.
 */
#include "engine/render/render_texture.h"

#include <atomic>

namespace engine {
namespace {
std::uint64_t NextRenderTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

RenderTexture::RenderTexture(int w, int h)
    : id(NextRenderTextureId()), width(w), height(h), readback(std::make_shared<Texture>(w, h)) {
  readback->renderTargetId = id;
}

void RenderTexture::Resize(int newWidth, int newHeight) {
  if (newWidth == width && newHeight == height) return;
  // Goes first because it throws on a size below 1, before width, height or version have changed.
  readback->Resize(newWidth, newHeight);
  width = newWidth;
  height = newHeight;
  ++version;
}

}  // namespace engine
