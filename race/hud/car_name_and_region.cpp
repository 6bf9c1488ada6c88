#include "race/hud/car_name_and_region.h"

#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/setting_registry.h"
#include "data/table/ai_names_table.h"
#include "race/components/component_host_entity.h"

namespace game {

void CarNameAndRegion::OnComponentAttach() {
  EntityComponentBase::OnComponentAttach();
  // A name from a country with a flag, shown with that flag; a table that tells no countries
  // gives any name and any flag.
  const auto& regions = SettingRegistry::RegionFlagSpriteNameSet();
  const AINamesRow* row =
      regions ? AINamesTable::GetRandomRowWithRegion([&](const std::string& code) { return regions->HasFlag(code); })
              : nullptr;
  if (row) {
    displayName = row->aiName;
    regionCode = row->region;
    return;
  }
  displayName = AINamesTable::GetRandomName();
  regionCode = regions ? regions->GetRandomRegion() : "us";
}

const CarNameAndRegion* CarNameAndRegion::Of(const ComponentHostEntity* car) {
  return car ? car->Get<CarNameAndRegion>(EntityComponentID::CarNameAndRegion) : nullptr;
}

}  // namespace game
