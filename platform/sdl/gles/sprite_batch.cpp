/*
 * Gathers coloured triangles into shared vertex and index arrays, split into runs that have one
 * texture, clip and blend, and draws the runs in the order they were added. Begin empties the
 * arrays, SetState records the state for what follows, the Add methods append geometry through
 * Current, and End uploads it all and issues the draws. End tracks the GL state it has set in
 * local variables to avoid redundant changes. Each batch also keeps the box of its positions,
 * which lets End skip regions it does not reach.
 */
#include "platform/sdl/gles/sprite_batch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "platform/sdl/gles/mesh_cache.h"

namespace platform {

// Clamps before scaling, so colours brighter than 1 or below 0 saturate instead of wrapping round
// in the byte. Rounds to nearest: 0.5 gives 127.5 and is stored as 128.
void ToBytes(engine::Color c, std::uint8_t out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255.0f));
}

// Works on edges, then turns them back into sizes: {0, 0, 10, 10} with {6, 4, 10, 10} gives {6, 4,
// 4, 6}. Rectangles that do not meet would give negative sizes, which become 0. Position plus size
// must fit in an int.
ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return ClipRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

ClipRect PixelBox(float x0, float y0, float x1, float y1) {
  // Far outside the screen is outside it; the clamp keeps the conversions to int defined.
  constexpr float far = 1 << 20;
  auto low = [&](float v) { return static_cast<int>(std::floor(std::clamp(v, -far, far))); };
  auto high = [&](float v) { return static_cast<int>(std::ceil(std::clamp(v, -far, far))); };
  // Written as negated comparisons so that a NaN edge also yields the empty box. A batch box that
  // never grew has its minimum above its maximum and ends here too.
  if (!(x0 <= x1) || !(y0 <= y1)) return ClipRect{};
  return ClipRect{low(x0), low(y0), high(x1) - low(x0), high(y1) - low(y0)};
}

SpriteBatch::~SpriteBatch() {
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
}

void SpriteBatch::Begin() {
  vertices.clear();
  indices.clear();
  batches.clear();
  // Back to plain colour, no clip and alpha blending, so state from the previous pass does not
  // carry over.
  pending = Batch{};
}

// Only notes the state. A batch is opened when geometry arrives, so switching state and back with
// nothing added in between costs no draw call.
void SpriteBatch::SetState(GLuint texture, std::optional<ClipRect> clip, BlendKind blend) {
  pending.texture = texture;
  pending.clip = clip;
  pending.blend = blend;
}

// Compares with the last batch only. Reusing an earlier one with the same state would change the
// drawing order, and overlapping blended shapes depend on it; states A, B, A therefore make three
// batches. The reference is good until the next batch is pushed.
SpriteBatch::Batch& SpriteBatch::Current() {
  if (batches.empty() || batches.back().texture != pending.texture || batches.back().clip != pending.clip ||
      batches.back().blend != pending.blend) {
    Batch b = pending;
    // The run starts at the current end of the index array, so Current must be called before the
    // indices of a shape are appended.
    b.firstIndex = static_cast<std::uint32_t>(indices.size());
    b.indexCount = 0;
    // An inverted box, so the first vertex that grows it sets all four sides.
    b.minX = b.minY = std::numeric_limits<float>::max();
    b.maxX = b.maxY = std::numeric_limits<float>::lowest();
    batches.push_back(b);
  }
  return batches.back();
}

void SpriteBatch::Grow(Batch& batch, float x, float y) {
  batch.minX = std::min(batch.minX, x);
  batch.minY = std::min(batch.minY, y);
  batch.maxX = std::max(batch.maxX, x);
  batch.maxY = std::max(batch.maxY, y);
}

// Appends the vertex without opening a batch or growing a box; that happens when AddTriangle uses
// it. The state in force at AddTriangle is the one that counts.
std::uint32_t SpriteBatch::AddVertex(engine::Vector3 p, engine::Vector2 uv, engine::Color color) {
  SpriteVertex v{p.x, p.y, p.z, uv.x, uv.y, 0, 0, 0, 0};
  ToBytes(color, &v.r);
  vertices.push_back(v);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

// The indices must come from vertices added since Begin. They count from the start of the whole
// array, so triangles in different batches may share vertices.
void SpriteBatch::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  Batch& batch = Current();
  for (std::uint32_t i : {a, b, c}) {
    indices.push_back(i);
    Grow(batch, vertices[i].x, vertices[i].y);
  }
  batch.indexCount += 3;
}

void SpriteBatch::AddQuad(const engine::Vector3 corners[4], const engine::Vector2 uvs[4], engine::Color color) {
  std::uint8_t rgba[4];
  ToBytes(color, rgba);
  auto base = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i)
    vertices.push_back(SpriteVertex{corners[i].x, corners[i].y, corners[i].z, uvs[i].x, uvs[i].y, rgba[0], rgba[1],
                                    rgba[2], rgba[3]});
  Batch& batch = Current();
  // Two triangles sharing the diagonal from corner 0 to corner 2. With 8 vertices already stored
  // the indices are 8, 9, 10 and 8, 10, 11.
  const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices.insert(indices.end(), quad, quad + 6);
  batch.indexCount += 6;
  for (int i = 0; i < 4; ++i) Grow(batch, corners[i].x, corners[i].y);
}

void SpriteBatch::AddRect(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                          engine::Color color) {
  const engine::Vector3 corners[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
  const engine::Vector2 uvs[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
  AddQuad(corners, uvs, color);
}

void SpriteBatch::End(ShaderLibrary& shaders, const engine::Matrix4& mvp, bool keepAlpha, const DrawRegions* regions) {
  // Reset before the early returns, so a pass that draws nothing reports 0.
  lastDrawCalls = 0;
  if (indices.empty()) return;
  // Fetched before any other GL state is set up, because a first request may build a program and
  // bind it.
  const SpriteProgram& textured = shaders.Sprite(true);
  const SpriteProgram& plain = shaders.Sprite(false);
  if (!textured.id || !plain.id) return;
  // GL objects are made on the first pass that has something to draw. The vertex array records the
  // attribute layout, so this is needed once.
  if (!vao) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glEnableVertexAttribArray(Attribute::Position);
    glVertexAttribPointer(Attribute::Position, 3, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, x)));
    glEnableVertexAttribArray(Attribute::Uv);
    glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, u)));
    glEnableVertexAttribArray(Attribute::Color);
    glVertexAttribPointer(Attribute::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SpriteVertex),
                          reinterpret_cast<void*>(offsetof(SpriteVertex, r)));
    // The index buffer binding belongs to the vertex array object, so it is made while that is
    // bound and comes back with it on later passes.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  }
  glBindVertexArray(vao);
  // Orphan and refill: the driver hands out fresh storage instead of waiting for the last frame.
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  std::size_t vbytes = vertices.size() * sizeof(SpriteVertex);
  // Capacity only grows, so the storage requested stays the same size from frame to frame unless a
  // larger frame arrives.
  vboCapacity = std::max(vboCapacity, vbytes);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
  std::size_t ibytes = indices.size() * sizeof(std::uint32_t);
  iboCapacity = std::max(iboCapacity, ibytes);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices.data());

  // Uniforms belong to a program, so both need the matrix. The plain one comes last and stays
  // bound, which is what boundProgram starts from; swapping the order would break that.
  for (const SpriteProgram* p : {&textured, &plain}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->mvp, 1, GL_FALSE, &mvp[0][0]);
  }
  GLuint boundProgram = plain.id;
  glActiveTexture(GL_TEXTURE0);
  // Sprites do not write depth, so they cannot hide each other. Whether they are tested against
  // depth is left as the caller set it.
  glDepthMask(GL_FALSE);
  GLuint boundTexture = 0;
  std::optional<ClipRect> boundClip;
  // Assumes the scissor test is off on entry: an unclipped batch does not disable it unless this
  // pass turned it on.
  bool scissorOn = false;
  bool blendKnown = false;
  BlendKind boundBlend = BlendKind::Opaque;
  // Without regions a batch draws once, clipped to its own rectangle; with them once in each
  // region its box reaches, clipped to that region as well.
  const ClipRect everywhere{std::numeric_limits<int>::min() / 4, std::numeric_limits<int>::min() / 4,
                            std::numeric_limits<int>::max() / 2, std::numeric_limits<int>::max() / 2};
  // A null regions pointer means one pass per batch, while a list with a count of 0 draws nothing.
  const std::size_t regionCount = regions ? regions->count : 1;
  for (const Batch& b : batches) {
    if (b.indexCount == 0) continue;
    if (b.clip && (b.clip->width <= 0 || b.clip->height <= 0)) continue;
    const ClipRect box = regions ? PixelBox(b.minX, b.minY, b.maxX, b.maxY) : ClipRect{};
    for (std::size_t r = 0; r < regionCount; ++r) {
      std::optional<ClipRect> scissor = b.clip;
      if (regions) {
        const ClipRect& region = regions->rects[r];
        // The box holds positions as they were added, not transformed by mvp, so regions need
        // geometry given in framebuffer pixels.
        if (Intersect(region, box).Empty()) continue;
        // An unclipped batch uses a huge stand-alone rectangle whose far edge is still about a
        // quarter of the int range, so adding position and size does not overflow.
        ClipRect inside = Intersect(region, b.clip.value_or(everywhere));
        if (inside.Empty()) continue;
        scissor = inside;
      }
      if (scissor) {
        if (!scissorOn) glEnable(GL_SCISSOR_TEST), scissorOn = true;
        if (boundClip != scissor) glScissor(scissor->x, scissor->y, scissor->width, scissor->height);
        boundClip = scissor;
      } else if (scissorOn) {
        glDisable(GL_SCISSOR_TEST);
        scissorOn = false;
        // Forgotten so that the next clipped batch sets its rectangle again.
        boundClip.reset();
      }
      // Texture 0 is plain colour: the program without a texture fetch draws it.
      GLuint program = b.texture ? textured.id : plain.id;
      if (program != boundProgram) glUseProgram(program), boundProgram = program;
      // Plain batches leave the bound texture alone, so returning to the same texture after one
      // needs no new bind.
      if (b.texture && b.texture != boundTexture) glBindTexture(GL_TEXTURE_2D, b.texture), boundTexture = b.texture;
      if (!blendKnown || b.blend != boundBlend) {
        // Opaque quads skip blending, which roughly halves their cost on the software rasteriser.
        // Colour blends by alpha; the framebuffer's alpha accumulates coverage so screenshots and
        // render textures keep a meaningful alpha channel; the window's alpha is never shown.
        if (b.blend == BlendKind::Opaque) {
          glDisable(GL_BLEND);
        } else {
          glEnable(GL_BLEND);
          // Additive leaves the target's alpha as it is. With keepAlpha, alpha 0.5 drawn over 0.5
          // gives 0.5 + 0.5 * 0.5 = 0.75, while the single function would give 0.5 * 0.5 + 0.5 *
          // 0.5 = 0.5.
          if (b.blend == BlendKind::Additive)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
          else if (keepAlpha)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
          else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        boundBlend = b.blend;
        blendKnown = true;
      }
      // The last argument is a byte offset into the bound index buffer: firstIndex 12 becomes 48.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
      // Counts once per region drawn, so one batch can add several.
      ++lastDrawCalls;
    }
  }
  if (scissorOn) glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  // Unbound so that later index buffer or attribute calls do not alter this layout.
  glBindVertexArray(0);
}

}  // namespace platform
