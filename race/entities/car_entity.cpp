#include "race/entities/car_entity.h"

#include "core/assets/asset_path.h"
#include "core/settings/setting_registry.h"
#include "engine/core/log.h"
#include "framework/framework.h"
#include "framework/resource/resource_manager.h"
#include "framework/templates/template_binder.h"
#include "race/components/entity_component_id.h"
#include "race/entities/car_shadow.h"

namespace game {

void CarEntity::Bind(framework::TemplateBinder& b) {
  b.Field("carSetting", carSettingPath);
  b.Field("modelRoot", modelRoot);
  b.Field("xRotateRoot", xRotateRoot);
  b.Field("yRotateRoot", yRotateRoot);
  b.Field("zRotateRoot", zRotateRoot);
  b.Field("carTriggerCollider", carTriggerCollider);
  b.Field("nameMountPoint", nameMountPoint);
  b.Field("firstPlaceMountPoint", firstPlaceMountPoint);
}

void CarEntity::OnInit(const framework::UserData& userData) {
  ComponentHostEntity::OnInit(userData);
  CarShadow::AddUnder(CachedTransform());
  // The setting is a loaded asset, so every car naming the same file shares one object (the
  // opponents' speed override reaches all of them).
  // The opponents' asset is the registry's own object, which the difficulty system tunes.
  if (!carSetting && carSettingPath == "Setting/AiCarSetting.asset") carSetting = SettingRegistry::AiCarSetting();
  if (!carSetting && !carSettingPath.empty() && framework::Framework::Exists()) {
    try {
      carSetting = framework::Framework::Get().Resources().LoadAssetNow<CarSetting>(
          AssetPath::GetGameAsset(carSettingPath));
    } catch (const std::exception& e) {
      engine::Log::Error("car '{0}': its setting '{1}' did not load: {2}", GameObject()->Name(), carSettingPath, e.what());
    }
  }
  if (!carSetting) carSetting = std::make_shared<CarSetting>();
}

void CarEntity::OnShow(const framework::UserData& userData) {
  ComponentHostEntity::OnShow(userData);
  for (engine::Transform* t : {xRotateRoot, yRotateRoot, zRotateRoot, modelRoot})
    if (t) t->SetLocalRotation(engine::IdentityRotation);
  if (carTriggerCollider) carTriggerCollider->SetEnabled(true);
}

bool CarEntity::IsPlayer() const { return ContainComponent(EntityComponentID::CarInput); }

}  // namespace game
