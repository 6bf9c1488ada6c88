#pragma once
// The start of a race: the player's car sets off sideways in a drift, gathers speed and cannot
// steer until the drift ends and hands over to the normal view movement.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarViewDriftMovement : public TypedEntityComponentBase<CarEntity> {
 public:
  int ID() const override { return EntityComponentID::CarViewDriftMovement; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

 private:
  float startDriftTime = 0;
  bool finished = false;
};

}  // namespace game
