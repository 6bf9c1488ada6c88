#pragma once
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace game {

/** Adds up how far the player's car has driven. */
class CarMoveLengthMeter : public EntityComponentBase {
 public:
  int ID() const override { return EntityComponentID::CarMoveLengthMeter; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;
  float MovedLength() const { return movedLength; }

 private:
  float movedLength = 0;
};

}  // namespace game
