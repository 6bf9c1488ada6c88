#pragma once
// The ramp waits where it was placed until its pacer (the opponent behind it) comes within the
// start distance, then it sets off at the pacer's speed.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class BoosterEntity;
class CarEntity;

class RampBoosterStartWaiting : public TypedEntityComponentBase<BoosterEntity> {
 public:
  RampBoosterStartWaiting(CarEntity* pacerCar, float startDistance) : pacerCar(pacerCar), startDistance(startDistance) {}
  int ID() const override { return EntityComponentID::RampBoosterStartWaiting; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;

 private:
  CarEntity* pacerCar;
  float startDistance;
};

}  // namespace game
