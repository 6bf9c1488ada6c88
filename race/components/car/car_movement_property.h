#pragma once
// A car's speeds, read and written directly by the components that drive it.
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace game {

class CarMovementProperty : public EntityComponentBase {
 public:
  int ID() const override { return EntityComponentID::CarMovementProperty; }

  float currentForwardSpeed = 0;
  float currentSideSpeed = 0;
  float targetSideSpeed = 0;
};

}  // namespace game
