#pragma once
// A texture drawn in a rectangle without a sprite, with a chosen part of the texture (uv rectangle).
#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  void SetTexture(std::shared_ptr<Texture> value) { texture = std::move(value); }
  /** The part of the texture shown, in normalised texture coordinates. */
  Rect UvRect() const { return uvRect; }
  void SetUvRect(Rect value) { uvRect = value; }

 private:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine
