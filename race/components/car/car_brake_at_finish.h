#pragma once
// The player's car after the finish: steering is gone, the car brakes hard along the road and
// swings sideways to a stop.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarBrakeAtFinish : public TypedEntityComponentBase<CarEntity> {
 public:
  int ID() const override { return EntityComponentID::CarBrakeAtFinish; }
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;
  float BrakeTime() const { return brakeTime; }

 private:
  float brakeTime = 0;
};

}  // namespace game
