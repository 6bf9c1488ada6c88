#pragma once
// An opponent's start: it rushes at the start speed until it reaches its spot on the track,
// then the normal movement brings it to the shared cruising speed.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarAiStartBoosting : public TypedEntityComponentBase<CarEntity> {
 public:
  explicit CarAiStartBoosting(float targetDistance) : targetDistance(targetDistance) {}
  int ID() const override { return EntityComponentID::CarAiStartBoosting; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;
  float TargetDistance() const { return targetDistance; }

 private:
  float targetDistance;
};

}  // namespace game
