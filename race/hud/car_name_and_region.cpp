#include "race/hud/car_name_and_region.h"

#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/setting_registry.h"
#include "data/table/ai_names_table.h"
#include "race/components/component_host_entity.h"

namespace game {

void CarNameAndRegion::OnComponentAttach() {
  EntityComponentBase::OnComponentAttach();
  displayName = AINamesTable::GetRandomName();
  const auto& regions = SettingRegistry::RegionFlagSpriteNameSet();
  regionCode = regions ? regions->GetRandomRegion() : "us";
}

const CarNameAndRegion* CarNameAndRegion::Of(const ComponentHostEntity* car) {
  return car ? car->Get<CarNameAndRegion>(EntityComponentID::CarNameAndRegion) : nullptr;
}

}  // namespace game
