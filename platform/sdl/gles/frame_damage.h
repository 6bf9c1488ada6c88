#pragma once
// What changed on the interface since the last frame, so that a kept picture of it is redrawn
// only there. Each frame lists what it draws, in the order it draws it: the clears under the
// interface, then each graphic's triangles with their textures, clips and blends. Compared item
// by item with the list of the frame the kept picture shows, every item that differs, appeared or
// went away marks its old and its new box dirty, and so does every item that samples a texture
// whose pixels changed (a camera's render target, a picture uploaded again). A pixel outside every
// dirty box is reached by the same items in the same order as before, so it is the same pixel.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/gles/gl.h"
#include "platform/sdl/gles/shader_library.h"
#include "platform/sdl/gles/sprite_batch.h"

namespace platform {

class FrameDamage {
 public:
  /** Starts the list of a new frame. */
  void Begin();
  /** A clear of rect (window pixels from the bottom left) to an opaque colour, under the graphics. */
  void AddClear(const void* key, const ClipRect& rect, const std::uint8_t rgba[4]);
  /** What batch received since from: one graphic's triangles. key follows the graphic from frame to frame. */
  void AddDrawn(const void* key, const SpriteBatch& batch, SpriteBatch::Mark from);
  /** Compares this frame (drawn into batch) with the kept one and finds the regions to redraw.
   *  changedTextures are the GL textures whose pixels changed since the kept frame. */
  void Compare(const SpriteBatch& batch, int width, int height, const std::vector<GLuint>& changedTextures);
  /** Whether Compare found the whole screen to redraw (no kept frame, a new size, or most of it dirty). */
  bool Full() const { return full; }
  /** The rectangles to redraw, none overlapping another; empty when nothing changed. */
  const std::vector<ClipRect>& Regions() const { return regions; }
  /** Pixels inside the regions. */
  long long DirtyPixels() const;
  /** This frame was drawn into the kept picture: it is the one the next frame compares with. */
  void Keep(const SpriteBatch& batch);
  /** The kept picture is gone or stale: the next frame redraws everything. */
  void Forget() { haveKept = false; }

  /** Past this many regions the cheapest pairs merge. */
  static constexpr std::size_t MaxRegions = 8;
  /** A frame dirty over more than this share of the screen is drawn whole. */
  static constexpr double FullShare = 0.6;

 private:
  struct Segment {
    GLuint texture = 0;
    std::optional<ClipRect> clip;
    BlendKind blend = BlendKind::Alpha;
    std::uint32_t indexCount = 0;
    bool operator==(const Segment&) const = default;
  };
  struct Item {
    const void* key = nullptr;
    ClipRect bounds;
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::uint32_t firstSegment = 0, segmentCount = 0;
    bool isClear = false;
    std::uint8_t clearColor[4] = {0, 0, 0, 0};
  };
  struct Frame {
    std::vector<Item> items;
    std::vector<Segment> segments;
  };

  bool Same(const Item& kept, const Item& now, const SpriteBatch& batch, const std::vector<GLuint>& changed) const;
  void AddDirty(ClipRect rect);
  void MergeCheapestPair();

  Frame current, kept;
  std::vector<SpriteVertex> keptVertices;
  std::vector<std::uint32_t> keptIndices;
  std::vector<std::pair<std::uintptr_t, std::uint32_t>> keptByKey;  // sorted by key
  bool haveKept = false;
  int keptWidth = 0, keptHeight = 0;
  ClipRect screen;
  std::vector<ClipRect> regions;
  bool full = true;
};

}  // namespace platform
