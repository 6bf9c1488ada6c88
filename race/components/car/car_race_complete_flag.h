#pragma once
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace game {

/** Marks a car that has crossed the finish line. */
class CarRaceCompleteFlag : public EntityComponentBase {
 public:
  int ID() const override { return EntityComponentID::CarRaceCompleteFlag; }
};

}  // namespace game
