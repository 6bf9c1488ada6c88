/*
 * Requests a name billboard when the component attaches and, once it has loaded, mounts it on the
 * car and fills in a name and flag. The text comes from the saved player name, the car's
 * CarNameAndRegion component or a random pick, depending on the car. Detaching hides a mounted
 * billboard, while one still loading is left to the callback, which hides it on arrival.
 */
#include "race/hud/car_name_billboard_loader.h"

#include "core/entities/entity_system.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "engine/scene/transform.h"
#include "framework/entity/entity.h"
#include "race/entities/car_entity.h"
#include "race/hud/car_name_and_region.h"
#include "race/hud/name_billboard_entity.h"

namespace game {
namespace {
// Parents first, since the local values that follow are relative to the new parent; they put the
// billboard exactly on the mount, unrotated and at scale 1.
void Mount(engine::Transform& billboard, engine::Transform* mount) {
  billboard.SetParent(mount, false);
  billboard.SetLocalPosition({0, 0, 0});
  billboard.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  billboard.SetLocalScale({1, 1, 1});
}
}  // namespace

void CarNameBillboardLoader::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  EntitySystem* entities = EntitySystem::Get();
  if (!entities || !OwnerLogic()) return;
  // Lets the callback find out that the component was destroyed before it uses the captured this.
  engine::LifetimeToken weak = lifetime.Token();
  entities->ShowEntity(TemplateName, GroupName, [this, weak](framework::Entity* entity) {
    // Removed (or gone) while the billboard loaded: it is not wanted any more.
    if (!weak.Alive() || !Available()) {
      if (EntitySystem* system = EntitySystem::Get()) system->HideEntity(entity);
      return;
    }
    auto* shown = dynamic_cast<NameBillboardEntity*>(entity->Logic());
    CarEntity* car = OwnerLogic();
    if (!shown || !car) return;
    billboard = shown;
    // A car without a name mount carries the billboard at its root instead.
    Mount(shown->CachedTransform(), car->NameMountPoint() ? car->NameMountPoint() : &car->CachedTransform());
    // The player's own car is decided by whose, before any tag is looked up. Without a data system
    // the default record's name is used, and without region settings the flag is "us".
    if (whose == Whose::LocalPlayer) {
      const GameDataSystem* data = GameDataSystem::Get();
      const auto& regions = SettingRegistry::RegionFlagSpriteNameSet();
      shown->SetPlayersOwn(data ? data->PlayerName() : std::string(PersistenceData{}.playerName),
                           regions ? regions->GetLocalRegion() : "us");
    } else if (const CarNameAndRegion* tag = CarNameAndRegion::Of(car))
      shown->SetNameAndRegion(tag->DisplayName(), tag->RegionCode());
    else
      shown->SetRandomNameAndFlag();
  });
}

void CarNameBillboardLoader::OnComponentDetach() {
  if (billboard) {
    if (EntitySystem* system = EntitySystem::Get()) system->HideEntity(billboard->Entity());
    billboard = nullptr;
  }
  TypedEntityComponentBase::OnComponentDetach();
}

}  // namespace game
