#pragma once
// The car model templates ("Entity/Car/Car07.prefab") written from the blueprints, so the entity
// manager can show a car model like any other entity: parts with their meshes and disabled
// convex colliders, wheels, caterpillar bands, skid-mark trails, the crash burst, the boost flame
// and the fire-path emitters, and the CarModelEntity fields that point at them.
#include <nlohmann/json.hpp>

#include "art/car_blueprint.h"

namespace game {

class CarModelTemplate {
 public:
  /** Cars at least this long (world units) are filmed by the long-vehicle race camera setting. */
  static constexpr float LongVehicleLength = 4.6f;
  /** The template of a level's car, named after the model ("Car07"). */
  static nlohmann::json Write(const CarBlueprint& car);
};

}  // namespace game
