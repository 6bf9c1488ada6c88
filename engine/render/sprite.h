#pragma once
// A sprite is a rectangle of a texture with a pivot and, for 9-slice images, a border that keeps
// its size when the image stretches.
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite {
 public:
  /** A sprite over rect (pixels, from the lower-left corner) of texture; pivot is normalised
   *  within the rect, border is (left, bottom, right, top) in pixels. A rect outside the texture,
   *  a border wider than the rect or a non-positive pixelsPerUnit is an argument error. */
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, Rect rect,
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        Vector4 border = {0, 0, 0, 0});
  /** A sprite over the whole texture. */
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture);

  const std::string& Name() const { return name; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  Rect GetRect() const { return rect; }
  Vector2 Pivot() const { return pivot; }
  Vector4 Border() const { return border; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  bool HasBorder() const { return border != Vector4{0, 0, 0, 0}; }
  /** The rect in texture coordinates 0..1. */
  Rect UvRect() const;
  /** Size in world units (pixels / pixelsPerUnit). */
  Vector2 WorldSize() const { return rect.Size() / pixelsPerUnit; }

 private:
  Sprite() = default;
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border{0, 0, 0, 0};
  float pixelsPerUnit = 100.0f;
};

}  // namespace engine
