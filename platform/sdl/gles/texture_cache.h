#pragma once
// GPU copies of engine textures, keyed by texture id and re-uploaded when the texture's version
// moves on. Entries not drawn for a while are freed, so textures the game dropped do not pile up.
#include <cstdint>
#include <unordered_map>

#include "platform/sdl/gles/gl.h"

namespace engine {
class Texture;
}

namespace platform {

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  /** The GL texture for an engine texture, uploaded if new or changed; the white pixel for null.
   *  opaque, when given, tells whether every pixel has full alpha (such quads need no blending). */
  GLuint Get(const engine::Texture* texture, bool* opaque = nullptr);
  /** True when every pixel of the texture has one colour (then in rgba): such a picture, however
   *  stretched, draws as plain colour without a texture fetch. Null is plain white. */
  bool SolidColor(const engine::Texture* texture, std::uint8_t rgba[4]);
  /** The colour texture of the target a render texture's camera draws into: textures standing for
   *  that render texture sample it from now on; opaque when the camera cleared all of it. */
  void SetRenderTarget(std::uint64_t renderTextureId, GLuint colorTexture, bool opaque) {
    renderTargets[renderTextureId] = RenderTarget{colorTexture, opaque};
  }
  /** A 1x1 white texture: untextured quads and meshes sample it so one shader serves all. */
  GLuint White();
  /** A soft round dot, the look of particles whose material has no texture. */
  GLuint SoftDot();
  /** Frees textures not used during the last maxIdleFrames frames; call once per frame. */
  void EndFrame(int maxIdleFrames = 300);
  std::size_t Count() const { return entries.size(); }

 private:
  struct Entry {
    GLuint id = 0;
    std::uint64_t version = 0;
    int width = 0, height = 0;
    long lastUsed = 0;
    bool opaque = false;
    bool solid = false;
    std::uint8_t color[4] = {0, 0, 0, 0};
  };
  std::unordered_map<std::uint64_t, Entry> entries;
  struct RenderTarget {
    GLuint texture = 0;
    bool opaque = false;
  };
  std::unordered_map<std::uint64_t, RenderTarget> renderTargets;
  GLuint white = 0;
  GLuint softDot = 0;
  long frame = 0;
};

}  // namespace platform
