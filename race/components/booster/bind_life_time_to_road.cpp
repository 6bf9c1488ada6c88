/*
 * Checks each update that the bound road piece is still the same one and hides the owner
 * otherwise. A follower first rebinds to the road its detector reports.
 */
#include "race/components/booster/bind_life_time_to_road.h"

#include "core/entities/entity_utility.h"
#include "race/components/component_host_entity.h"
#include "race/components/road/road_detector.h"
#include "race/track/road_entity.h"

namespace game {

void BindLifeTimeToRoad::HideOwner() {
  if (ComponentHostEntity* owner = OwnerEntity()) EntityUtility::HideEntity(owner->Entity());
}

void BindLifeTimeToRoad::OnComponentAttach() {
  EntityComponentBase::OnComponentAttach();
  // A follower takes its road from the detector during updates, so it may start without one.
  if (followRoad) return;
  if (boundRoad && boundRoad->Available())
    boundRoadEntityId = boundRoad->Id();
  else
    HideOwner();
}

void BindLifeTimeToRoad::OnEntityUpdate(float, float) {
  ComponentHostEntity* owner = OwnerEntity();
  if (!owner) return;
  if (followRoad)
    if (auto* detector = owner->Get<RoadDetector>(EntityComponentID::RoadDetector)) {
      if (!detector->CurrentRoad()) {
        HideOwner();
        return;
      }
      if (detector->CurrentRoad() != boundRoad) {
        boundRoad = detector->CurrentRoad();
        boundRoadEntityId = boundRoad->Id();
      }
    }
  // The pointer alone can't tell a reused piece, hence the stored id.
  if (!boundRoad || !boundRoad->Available() || boundRoad->Id() != boundRoadEntityId) HideOwner();
}

}  // namespace game
