#pragma once
// An opponent's made-up player name and country, chosen when the car joins the race; the name
// billboard, the wrecked-opponent notice and the ranking show them.
#include <string>

#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace game {

class ComponentHostEntity;

class CarNameAndRegion final : public EntityComponentBase {
 public:
  int ID() const override { return EntityComponentID::CarNameAndRegion; }
  void OnComponentAttach() override;

  const std::string& DisplayName() const { return displayName; }
  const std::string& RegionCode() const { return regionCode; }

  /** The car's name and country, or nothing for a car without them (the player's own). */
  static const CarNameAndRegion* Of(const ComponentHostEntity* car);

 private:
  std::string displayName;
  std::string regionCode;
};

}  // namespace game
