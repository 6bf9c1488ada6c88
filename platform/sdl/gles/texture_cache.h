#pragma once
// GPU copies of engine textures, keyed by texture id and re-uploaded when the texture's version
// moves on. Entries not drawn for a while are freed, so textures the game dropped do not pile up.
#include <cstdint>
#include <unordered_map>
#include <vector>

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
  /** True when every pixel in the rectangle [x0, x1) x [y0, y1) (texture pixels from the bottom
   *  left, clamped to the texture) has full alpha: the middle of a 9-slice panel, which then draws
   *  without blending. Remembered per texture version, so a steady frame scans nothing. */
  bool RegionOpaque(const engine::Texture* texture, int x0, int y0, int x1, int y1);
  /** The colour texture of the target a render texture's camera draws into: textures standing for
   *  that render texture sample it from now on; opaque when the camera cleared all of it. */
  void SetRenderTarget(std::uint64_t renderTextureId, GLuint colorTexture, bool opaque) {
    renderTargets[renderTextureId] = RenderTarget{colorTexture, opaque};
    MarkChanged(colorTexture);  // its camera has just drawn into it
  }
  /** GL textures whose pixels changed (uploaded, drawn into by a camera, freed) since the last
   *  ClearChanged; Overflowed tells that too many changed to list them. */
  const std::vector<GLuint>& Changed() const { return changed; }
  bool Overflowed() const { return overflowed; }
  void ClearChanged() {
    changed.clear();
    overflowed = false;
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
  void MarkChanged(GLuint id);
  std::unordered_map<std::uint64_t, Entry> entries;
  std::vector<GLuint> changed;
  bool overflowed = false;
  struct RegionKey {
    std::uint64_t texture, version;
    int x0, y0, x1, y1;
    bool operator==(const RegionKey&) const = default;
  };
  struct RegionKeyHash {
    std::size_t operator()(const RegionKey& k) const {
      std::size_t h = std::hash<std::uint64_t>()(k.texture) ^ (std::hash<std::uint64_t>()(k.version) << 1);
      for (int v : {k.x0, k.y0, k.x1, k.y1}) h = h * 1000003u ^ static_cast<std::size_t>(v);
      return h;
    }
  };
  std::unordered_map<RegionKey, bool, RegionKeyHash> opaqueRegions;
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
