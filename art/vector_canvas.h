#pragma once
// Anti-aliased 2D shapes into an RGBA image, for the game's procedurally drawn sprites. Each
// shape is a signed distance in pixels, and a pixel's coverage is how far inside the edge it lies,
// so edges come out smooth at any size. Coordinates are pixels with y up (row 0 at the bottom),
// like the textures the engine keeps.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/texture.h"

namespace game {

/** A solid colour or a vertical gradient from bottom (at y0) to top (at y1). */
struct Paint {
  engine::Color bottom{1, 1, 1, 1};
  engine::Color top{1, 1, 1, 1};
  float y0 = 0;
  float y1 = 0;

  Paint() = default;
  Paint(engine::Color solid) : bottom(solid), top(solid) {}  // NOLINT: a colour reads as a solid paint
  static Paint Vertical(engine::Color bottomColor, engine::Color topColor, float yBottom, float yTop) {
    Paint p;
    p.bottom = bottomColor;
    p.top = topColor;
    p.y0 = yBottom;
    p.y1 = yTop;
    return p;
  }
  engine::Color At(float y) const;
};

class VectorCanvas {
 public:
  /** A transparent canvas; sizes below 1 are an argument error. */
  VectorCanvas(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }

  void FillCircle(engine::Vector2 center, float radius, const Paint& paint);
  void FillRing(engine::Vector2 center, float radius, float thickness, const Paint& paint);
  /** rect: lower-left corner and size in pixels. */
  void FillRoundedRect(engine::Rect rect, float cornerRadius, const Paint& paint);
  /** Any simple polygon, convex or not, its points in order; grow > 0 fattens it by that many
   *  pixels (outlines drawn underneath). */
  void FillPolygon(std::span<const engine::Vector2> points, const Paint& paint, float grow = 0);
  /** A thick line with round ends. */
  void FillCapsule(engine::Vector2 a, engine::Vector2 b, float radius, const Paint& paint);
  /** A star of points tips between the outer and inner radius, the first tip straight up. */
  void FillStar(engine::Vector2 center, float outer, float inner, int points, const Paint& paint,
                float rotationDegrees = 0);
  /** A pie slice from angle a0 to a1 degrees (counter-clockwise from +x). */
  void FillSector(engine::Vector2 center, float radius, float a0, float a1, const Paint& paint);
  /** Erases (makes transparent) what lies inside a circle: holes in gears and locks. */
  void ClearCircle(engine::Vector2 center, float radius);
  /** Keeps only what lies inside a rounded rectangle (flag corners, clipped panels). */
  void MaskRoundedRect(engine::Rect rect, float cornerRadius);

  engine::Color PixelAt(int x, int y) const { return pixels[Index(x, y)]; }
  /** The picture as a texture with straight alpha. */
  std::shared_ptr<engine::Texture> ToTexture(std::string name) const;

 private:
  template <typename Distance>
  void Shade(float x0, float y0, float x1, float y1, const Paint& paint, Distance distance);
  void Blend(int x, int y, engine::Color c, float coverage);
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x); }

  int width;
  int height;
  std::vector<engine::Color> pixels;
};

}  // namespace game
