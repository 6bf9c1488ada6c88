/*
 * Fills the lookup tables that turn names into types, in one call. Loaders go into the given
 * resource manager, while forms and components go into the static LogicRegistry and
 * ComponentRegistry. Each feature area adds its own types through its Register function, and only
 * a few forms, one component and two asset loaders are named directly here.
 */
#include "app/startup/game_types.h"

#include "core/assets/material_asset.h"
#include "core/settings/setting_json_loader.h"
#include "core/ui/background_color.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "garage/garage_types.h"
#include "meta/components/menu_types.h"
#include "meta/guide/guide_types.h"
#include "core/ui/black_form.h"
#include "meta/forms/loading_form.h"
#include "core/ui/tip_form.h"
#include "race/camera/race_camera_types.h"
#include "race/hud/race_hud_types.h"
#include "race/race_types.h"
#include "race/track/track_types.h"
#include "services/ads/ad_types.h"
#include "meta/store/iap_form.h"
#include "art/builtin_art.h"
#include "services/net/net_types.h"
#include "services/store/store_types.h"

namespace game {

void RegisterGameTypes(framework::ResourceManager& resources) {
  // The drawn art first: templates name its sprites, meshes and materials.
  RegisterBuiltinArt(resources.ContentRoot());
  RegisterSettingLoaders(resources);
  RegisterNetTypes(resources);
  resources.RegisterLoader<MaterialAsset>(&MaterialAsset::Load);
  resources.RegisterLoader<ShaderVariantCollection>(&ShaderVariantCollection::Load);

  // The string is the lookup key, not the class name, so it has to stay as the templates write it
  // even when the class is renamed.
  framework::LogicRegistry::Register<LoadingForm>("LoadingForm");
  framework::LogicRegistry::Register<TipForm>("TipForm");
  framework::LogicRegistry::Register<BlackForm>("BlackForm");

  framework::ComponentRegistry::Register<BackGroundColor>("BackGroundColor");
  RegisterGarageTypes();
  RegisterRaceTypes();
  RegisterMenuTypes();
  RegisterGuideTypes();
  RegisterAdTypes();
  RegisterStoreTypes();
  framework::LogicRegistry::Register<IAPForm>("IAPForm");
  RegisterTrackTypes();
  RegisterRaceHudTypes();
  RegisterRaceCameraTypes();
}

}  // namespace game
