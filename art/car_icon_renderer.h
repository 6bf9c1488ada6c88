#pragma once
// Garage icons of the car models: the car seen from the front three-quarters and a little from
// above, orthographic, flat shaded with a dark outline and a soft ground shadow, on a transparent
// square. Rendering is deterministic, so the same level always gives the same pixels.
#include <memory>

#include "engine/render/texture.h"
#include "art/car_blueprint.h"

namespace game {

class CarIconRenderer {
 public:
  /** A size x size icon; size must be a positive multiple of 2 (it is drawn at twice the size). */
  static std::shared_ptr<engine::Texture> Render(const CarBlueprint& car, int size = 256);
};

}  // namespace game
