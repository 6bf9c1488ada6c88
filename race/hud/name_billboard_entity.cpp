#include "race/hud/name_billboard_entity.h"

#include <algorithm>

#include "core/assets/asset_utility.h"
#include "core/settings/game_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/setting_registry.h"
#include "data/table/ai_names_table.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"

namespace game {
namespace {
engine::Color Faded(engine::Color c, float t) {
  engine::Color clear = c;
  clear.a = 0;
  return c + (clear - c) * t;
}
}  // namespace

NameBillboardEntity::~NameBillboardEntity() {
  lifetime.End();
  AssetUtility::CancelLoad(flagRequest);
}

void NameBillboardEntity::Bind(framework::TemplateBinder& b) {
  b.Required("nameText", nameText);
  b.Required("regionFlagSpriteRenderer", regionFlagSpriteRenderer);
  b.Required("bgSpriteRenderer", bgSpriteRenderer);
}

void NameBillboardEntity::OnShow(const framework::UserData& userData) {
  EntityLogic::OnShow(userData);
  nameColor = nameText->GetColor();
  flagColor = regionFlagSpriteRenderer->GetColor();
  bgColor = bgSpriteRenderer->GetColor();
}

void NameBillboardEntity::OnHide(bool isShutdown, const framework::UserData& userData) {
  EntityLogic::OnHide(isShutdown, userData);
  AssetUtility::CancelLoad(flagRequest);
  flagRequest = -1;
  if (flagSprite) {
    ReleaseFlag();
    nameText->SetColor(nameColor);
    regionFlagSpriteRenderer->SetColor(flagColor);
    bgSpriteRenderer->SetColor(bgColor);
  }
}

void NameBillboardEntity::OnUpdate(float elapsed, float realElapsed) {
  EntityLogic::OnUpdate(elapsed, realElapsed);
  RaceCameraEntity* camera = RaceCameraSystem::GetRaceCamera();
  if (!camera || !camera->CameraRoot()) return;
  CachedTransform().SetRotation(camera->CameraRoot()->Rotation());
  ApplyCameraDistance(glm::distance(CachedTransform().Position(), camera->CachedTransform().Position()));
}

void NameBillboardEntity::ApplyCameraDistance(float distance) {
  const auto& setting = SettingRegistry::GameSetting();
  const float fadeNear = setting ? setting->NameBillboardFadeMinDistance() : 10.0f;
  const float fadeFar = setting ? setting->NameBillboardFadeMaxDistance() : 15.0f;
  const float t = fadeFar > fadeNear ? std::clamp((distance - fadeNear) / (fadeFar - fadeNear), 0.0f, 1.0f) : (distance >= fadeFar ? 1.0f : 0.0f);
  nameText->SetColor(Faded(nameColor, t));
  regionFlagSpriteRenderer->SetColor(Faded(flagColor, t));
  bgSpriteRenderer->SetColor(Faded(bgColor, t));
}

void NameBillboardEntity::ReleaseFlag() {
  if (!flagSprite) return;
  AssetUtility::UnloadAsset(flagSprite);
  flagSprite = nullptr;
  regionFlagSpriteRenderer->SetSprite(nullptr);
}

void NameBillboardEntity::SetNameAndRegion(const std::string& name, const std::string& regionCode) {
  nameText->SetText(name);
  AssetUtility::CancelLoad(flagRequest);
  engine::LifetimeToken weak = lifetime.Token();
  flagRequest = AssetUtility::LoadSprite("Flag/" + regionCode, [this, weak](std::shared_ptr<SpriteAsset> asset) {
    if (!asset) return;
    if (!weak.Alive() || !Available()) {
      AssetUtility::UnloadAsset(asset);  // the billboard went while its flag loaded
      return;
    }
    ReleaseFlag();
    flagSprite = std::move(asset);
    regionFlagSpriteRenderer->SetSprite(flagSprite->sprite);
  });
}

void NameBillboardEntity::SetRandomNameAndFlag() {
  const auto& regions = SettingRegistry::RegionFlagSpriteNameSet();
  SetNameAndRegion(AINamesTable::GetRandomName(), regions ? regions->GetRandomRegion() : "us");
}

}  // namespace game
