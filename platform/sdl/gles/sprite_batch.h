#pragma once
// Collects pre-transformed, coloured and textured triangles for a whole pass (the UI, a camera's
// particles) into one vertex buffer and draws them with as few calls as possible: a new call
// starts only when the texture, the clip rectangle or the blend changes. Vectors keep their
// memory between frames, so a steady frame allocates nothing.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/types.h"
#include "platform/sdl/gles/gl.h"
#include "platform/sdl/gles/shader_library.h"

namespace platform {

struct SpriteVertex {
  float x, y, z;
  float u, v;
  std::uint8_t r, g, b, a;
};

/** A clip rectangle in framebuffer pixels, or none. */
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
  bool Empty() const { return width <= 0 || height <= 0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(width) * height; }
};

/** The overlap of two rectangles (empty when they do not meet). */
ClipRect Intersect(const ClipRect& a, const ClipRect& b);
/** The pixels whose centres a box of positions can hold (empty for a box with nothing in it). */
ClipRect PixelBox(float x0, float y0, float x1, float y1);

/** Where End draws: only inside these rectangles (framebuffer pixels, none overlapping another). */
struct DrawRegions {
  const ClipRect* rects = nullptr;
  std::size_t count = 0;
};

class SpriteBatch {
 public:
  SpriteBatch() = default;
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;
  ~SpriteBatch();

  /** Starts collecting; nothing is drawn until End. */
  void Begin();
  /** Texture (0 for plain colour), clip and blend for what is added next. */
  void SetState(GLuint texture, std::optional<ClipRect> clip, BlendKind blend = BlendKind::Alpha);
  /** A quad from corners lower-left, upper-left, upper-right, lower-right and matching uvs. */
  void AddQuad(const engine::Vector3 corners[4], const engine::Vector2 uvs[4], engine::Color color);
  /** An axis-aligned quad at z = 0 with a uv rectangle. */
  void AddRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, engine::Color color);
  /** Adds a vertex and returns its index, for shapes other than quads (radial fills, strips). */
  std::uint32_t AddVertex(engine::Vector3 position, engine::Vector2 uv, engine::Color color);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /** Uploads everything once and draws the batches with mvp; restores no state but depth mask.
   *  keepAlpha false lets blending treat the target's alpha as don't-care (the window), which takes
   *  the rasteriser's cheaper single blend function. */
  void End(ShaderLibrary& shaders, const engine::Matrix4& mvp, bool keepAlpha = true,
           const DrawRegions* regions = nullptr);

  bool Empty() const { return indices.empty(); }
  /** Draw calls issued by the last End (tests and the benchmark watch batching with it). */
  int LastDrawCalls() const { return lastDrawCalls; }

  /** One draw call's worth: a state and a run of indices, with the box its vertices span. */
  struct Batch {
    GLuint texture = 0;
    std::optional<ClipRect> clip;
    BlendKind blend = BlendKind::Alpha;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
  };
  /** How far the batch has been filled, to tell what one graphic added. */
  struct Mark {
    std::uint32_t vertex = 0, index = 0;
  };
  Mark Position() const {
    return Mark{static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(indices.size())};
  }
  const std::vector<SpriteVertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }

 private:
  Batch& Current();
  void Grow(Batch& batch, float x, float y);

  std::vector<SpriteVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  Batch pending;
  GLuint vao = 0, vbo = 0, ibo = 0;
  std::size_t vboCapacity = 0, iboCapacity = 0;
  int lastDrawCalls = 0;
};

/** Colour in bytes for a vertex. */
void ToBytes(engine::Color color, std::uint8_t out[4]);

}  // namespace platform
