/*
 * Holds the shared set of live request ids and lets sprites from the registry load through the
 * same route as files.
 */
#include "core/assets/asset_utility.h"

#include "engine/render/sprite_registry.h"
#include "framework/framework.h"

namespace game {

std::unordered_set<int>& AssetUtility::LiveRequests() {
  static std::unordered_set<int> live;
  return live;
}

framework::ResourceManager* AssetUtility::Resources() {
  if (!framework::Framework::Exists()) return nullptr;
  return &framework::Framework::Get().Resources();
}

int AssetUtility::LoadSprite(const std::string& name, Callback<SpriteAsset> callback) {
  const std::string assetPath = AssetPath::GetSpriteAsset(name);
  framework::ResourceManager* resources = Resources();
  // An asset the loader already has at this path takes precedence over the registry.
  if (callback && resources != nullptr && !resources->HasAsset(assetPath) &&
      engine::SpriteRegistry::Get().Contains(name)) {
    // The lambda owns a copy of the name and repeats the lookup when it runs, because the sprite
    // may have left the registry since the check above.
    resources->RegisterGenerator(assetPath, [name] {
      auto sprite = engine::SpriteRegistry::Get().Find(name);
      if (!sprite) throw std::runtime_error("sprite '" + name + "' is no longer registered");
      return std::make_shared<SpriteAsset>(std::move(sprite));
    });
  }
  return Request<SpriteAsset>(assetPath, std::move(callback));
}

void AssetUtility::UnloadAsset(const std::shared_ptr<framework::Asset>& asset) {
  if (!asset) return;
  if (framework::ResourceManager* resources = Resources()) resources->UnloadAsset(asset);
}

// Call this with no load in flight: ids restart at 0, so a late answer to the old request 0 would
// be taken for the new request 0.
void AssetUtility::Reset() {
  LiveRequests().clear();
  nextRequestId = 0;
}

}  // namespace game
