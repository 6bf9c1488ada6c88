/*
 * Ties template names to the road piece classes and the part component, so the names here must
 * match those in the templates.
 */
#include "race/track/track_types.h"

#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "race/track/curve_road_entity.h"
#include "race/track/road_part.h"
#include "race/track/straight_road_entity.h"

namespace game {

void RegisterTrackTypes() {
  framework::LogicRegistry::Register<StraightRoadEntity>("StraightRoadEntity");
  framework::LogicRegistry::Register<CurveRoadEntity>("CurveRoadEntity");
  framework::ComponentRegistry::Register<RoadPart>("RoadPart", [](RoadPart& part, framework::TemplateBinder& b) {
    RoadEntity* owner = nullptr;
    // SetOwner runs only if Field returns true; otherwise the part's owner is left alone.
    if (b.Field("owner", owner)) part.SetOwner(owner);
  });
}

}  // namespace game
