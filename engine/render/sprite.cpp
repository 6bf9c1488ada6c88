/*
 * Builds sprites through factories that check texture, rect, border and scale before the object is
 * made, and throw on a bad argument. The whole-texture form only works out the rect, then hands
 * over to the full one with its default pivot, scale and border.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) throw std::invalid_argument(fmt::format("sprite {0} has no texture", name));
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 ||
      rect.XMax() > static_cast<float>(texture->Width()) || rect.YMax() > static_cast<float>(texture->Height()))
    throw std::invalid_argument(fmt::format("sprite {0}: rect ({1}, {2}, {3}, {4}) is outside its {5}x{6} texture",
                                            name, rect.x, rect.y, rect.width, rect.height, texture->Width(),
                                            texture->Height()));
  // Opposite borders may meet but not overlap: left 6 and right 4 just fit a rect 10 wide, 6 and 5
  // do not.
  if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
      border.y + border.w > rect.height)
    throw std::invalid_argument(fmt::format("sprite {0}: border does not fit its rect", name));
  // Written as a negation so that NaN is refused too.
  if (!(pixelsPerUnit > 0)) throw std::invalid_argument(fmt::format("sprite {0}: pixelsPerUnit must be positive", name));
  // The constructor is private, which rules out std::make_shared here.
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->name = std::move(name);
  sprite->texture = std::move(texture);
  sprite->rect = rect;
  sprite->pivot = pivot;
  sprite->border = border;
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture) {
  // Checked here as well, since the texture's size is read before the other Create can test it.
  if (!texture) throw std::invalid_argument(fmt::format("sprite {0} has no texture", name));
  Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return Create(std::move(name), std::move(texture), whole);
}

// Divides by the texture's size at the time of the call: x 64 and width 32 in a texture 256 wide
// give 0.25 and 0.125.
Rect Sprite::UvRect() const {
  float w = static_cast<float>(texture->Width());
  float h = static_cast<float>(texture->Height());
  return Rect{rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
