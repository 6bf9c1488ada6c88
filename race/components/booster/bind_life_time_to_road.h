#pragma once
// Hides its entity when the road piece it belongs to goes away (or, following the road, when it
// leaves the road altogether). A pooled piece shown again as another piece counts as gone.
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace game {

class RoadEntity;

class BindLifeTimeToRoad : public EntityComponentBase {
 public:
  BindLifeTimeToRoad(RoadEntity* road, bool followRoad) : boundRoad(road), followRoad(followRoad || !road) {}
  int ID() const override { return EntityComponentID::BindLifeTimeToRoad; }
  int Priority() const override { return EntityComponentPriority::BindLifeTimeToRoad; }
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

 private:
  void HideOwner();

  RoadEntity* boundRoad;
  bool followRoad;
  int boundRoadEntityId = -1;
};

}  // namespace game
