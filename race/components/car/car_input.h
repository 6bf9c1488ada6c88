#pragma once
// The player's steering: every move of the steering control sets the car's side input. Having
// this component is what makes a car the player's.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarInput : public TypedEntityComponentBase<CarEntity> {
 public:
  /** Freed without a detach (the whole game shuts down), it still lets go of the steering events. */
  ~CarInput() override;
  int ID() const override { return EntityComponentID::CarInput; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;
};

}  // namespace game
