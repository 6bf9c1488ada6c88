/*
 * Registers BoosterPart by name, so that templates can put it on a collider.
 */
#include "race/components/booster/booster_part.h"

#include "framework/templates/component_registry.h"
#include "race/entities/booster_entity.h"

namespace game {

void BoosterPart::Register() {
  framework::ComponentRegistry::Register<BoosterPart>("BoosterPart");
}

}  // namespace game
