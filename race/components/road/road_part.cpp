/*
 * Enters RoadPart in the component registry, so that templates can name the component.
 */
#include "race/components/road/road_part.h"

#include "framework/templates/component_registry.h"
#include "race/components/road/road_surface.h"

namespace game {

void RoadPart::Register() {
  framework::ComponentRegistry::Register<RoadPart>("RoadPart");
}

}  // namespace game
