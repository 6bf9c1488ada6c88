#pragma once
// The sliding ramp: it moves along the road at its pacer's speed (or a fixed speed without
// one), weaving from one road edge to the other, and stays on the road surface through its
// road detector.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class BoosterEntity;
class CarEntity;

class RampBoosterMovement : public TypedEntityComponentBase<BoosterEntity> {
 public:
  explicit RampBoosterMovement(CarEntity* pacerCar);
  int ID() const override { return EntityComponentID::RampBoosterMovement; }
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  float MoveSpeed() const { return moveSpeed; }
  int SideDirection() const { return sideDirection; }

 private:
  CarEntity* pacerCar;
  float moveSpeed;
  int sideDirection = 1;
};

}  // namespace game
