/*
 * Turns the current race level into a position within a road style and plays it as a row of dots
 * beside an icon. Show checks the dot count, requests the icon and spawns Present, which animates
 * independently of the icon's arrival. The task handle and the icon request are both replaced on
 * each successful Show, so the element can be shown repeatedly.
 */
#include "race/hud/world_progress.h"


#include <fmt/format.h>

#include <utility>

#include "core/assets/asset_path.h"
#include "core/assets/asset_utility.h"
#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "engine/core/log.h"
#include "engine/render/sprite_registry.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/task/task.h"
#include "framework/task/tween_awaiter.h"
#include "framework/templates/template_binder.h"
#include "race/rewards/race_reward_system.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
// A sprite counts as present when it is already registered or when the resource manager has its
// asset; without a manager the registry alone decides.
bool HasSprite(const std::string& name) {
  framework::ResourceManager* resources = AssetUtility::Resources();
  return engine::SpriteRegistry::Get().Contains(name) ||
         (resources && resources->HasAsset(AssetPath::GetSpriteAsset(name)));
}
}  // namespace

WorldProgress::~WorldProgress() {
  lifetime.End();
  if (presenting.Valid()) framework::TaskScheduler::Get().Cancel(presenting);
  AssetUtility::CancelLoad(iconRequest);
}

void WorldProgress::Bind(framework::TemplateBinder& b) {
  b.Required("progressDotRectTransforms", progressDotRectTransforms);
  b.Required("roadStyleImage", roadStyleImage);
}

void WorldProgress::OnDestroy() {
  AssetUtility::CancelLoad(iconRequest);
  ReleaseIcon();
}

// True while the animation task runs. It turns false once the last dot has popped in, although the
// element is still visible.
bool WorldProgress::IsShowing() const {
  return presenting.Valid() && framework::TaskScheduler::Get().IsRunning(presenting);
}

void WorldProgress::ReleaseIcon() {
  if (!iconSprite) return;
  AssetUtility::UnloadAsset(iconSprite);
  iconSprite = nullptr;
}

// Clearing the handle makes IsShowing false at once. A loaded icon is kept until the next one
// replaces it or the component is destroyed.
void WorldProgress::Hide() {
  if (presenting.Valid()) framework::TaskScheduler::Get().Cancel(presenting);
  presenting = {};
  GetGameObject().SetActive(false);
}

void WorldProgress::Show() {
  const auto& setting = SettingRegistry::GameSetting();
  const int perStyle = setting ? setting->SwitchToNextRoadStylePerLevel() : 0;
  const int dots = static_cast<int>(progressDotRectTransforms.size());
  // Without game settings perStyle is 0 and this throws too. Past this check, the divisions below
  // have a non-zero divisor and Present's dot index stays within the list.
  if (perStyle != dots || perStyle <= 0) {
    GetGameObject().SetActive(false);
    throw GameException(fmt::format("world progress dot count is not match: {0},setting is: {1}", dots, perStyle));
  }
  GetGameObject().SetActive(true);
  // With 5 races per style, level 8 gives driven = 7: the icon is asked for with 7 / 5 + 1 = 2,
  // and Present gets 7 % 5 = 2, so two dots stand at once and the third pops in.
  const int driven = std::max(0, RaceRewardSystem::CurrentRaceLevel() - 1);  // the race just driven, from 0

  // The icon of the style the player drives towards.
  const auto& styles = SettingRegistry::RoadEntityNameSet();
  const std::string icon =
      styles && !styles->AllRoadStyleSetList().empty() ? styles->GetStyleIconSprite(driven / perStyle + 1) : "";
  AssetUtility::CancelLoad(iconRequest);
  iconRequest = -1;
  if (!icon.empty() && !HasSprite(icon)) {
    // The style has no icon drawn yet: the template's own icon stays, and the results go on.
    static bool told = false;
    // The flag is static, so the warning is logged once per run of the program, not once per icon.
    if (!std::exchange(told, true)) engine::Log::Warning("WorldProgress: no sprite {0} for the next road style", icon);
  } else if (!icon.empty()) {
    engine::LifetimeToken weak = lifetime.Token();
    iconRequest = AssetUtility::LoadSprite(icon, [this, weak](std::shared_ptr<SpriteAsset> asset) {
      if (!asset) return;
      if (!weak.Alive()) {
        AssetUtility::UnloadAsset(asset);
        return;
      }
      // The previous icon is released when its successor is at hand, not when the request starts,
      // so the image keeps a picture while loading.
      ReleaseIcon();
      iconSprite = std::move(asset);
      roadStyleImage->SetSprite(iconSprite->sprite);
    });
  }
  if (presenting.Valid()) framework::TaskScheduler::Get().Cancel(presenting);
  presenting = framework::TaskScheduler::Get().Spawn(Present(driven % perStyle));
}

// Every dot is reset first, because an earlier showing may have left it scaled up or in mid-tween.
// The whole element then pops in, and the dot at index shownAtOnce follows after that.
framework::Task<void> WorldProgress::Present(int shownAtOnce) {
  for (auto* dot : progressDotRectTransforms) {
    tween::KillTweensOf(dot);
    dot->SetLocalScale({0, 0, 0});
  }
  for (int i = 0; i < shownAtOnce; ++i) progressDotRectTransforms[static_cast<std::size_t>(i)]->SetLocalScale({1, 1, 1});
  engine::Transform& self = GetGameObject().GetTransform();
  tween::KillTweensOf(&self);
  self.SetLocalScale({0, 0, 0});
  co_await tween::DoScale(self, 1.0f, 0.5f)->SetEase(tween::Ease::OutBack);
  co_await tween::DoScale(*progressDotRectTransforms[static_cast<std::size_t>(shownAtOnce)], 1.0f, 0.5f)
      ->SetEase(tween::Ease::OutBack);
}

}  // namespace game
