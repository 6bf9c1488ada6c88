#pragma once
// One call that makes the game's generated art available by name: UI sprites and flags in the
// sprite registry, car icons (rendered on first request), car meshes and materials for templates,
// the particle materials, and the synthesised sounds for audio clip fields.
#include <string>

#include "engine/scene/transform.h"
#include "art/car_model_builder.h"

namespace game {

/** Registers everything, reading "Art/CarStyles.json" and "Art/Flags.json" below contentRoot and
 *  the sounds from the "Sound" folder there. A bad art file is logged and its part of the art is left
 *  out; the rest is still registered. Returns false when anything was left out. */
bool RegisterBuiltinArt(const std::string& contentRoot);
/** The same with the content root of the running framework; false without a framework. */
bool RegisterBuiltinArt();

/** Builds the car model of a level under parent; throws std::out_of_range for a level without a
 *  style and game::GameException when the car styles were never registered. */
CarModel BuildCarModel(int level, engine::Transform* parent);

}  // namespace game
