/*
 * Builds full asset paths by joining a fixed folder, the caller's name and an extension. Sprites
 * and sprite atlases share one folder, so only the extension tells them apart.
 */
#include "core/assets/asset_path.h"

namespace game {

namespace {
// No separator is inserted, so a folder must bring its own trailing slash: "Assets/Game/Sound/" +
// "Hit" + ".wav" gives "Assets/Game/Sound/Hit.wav". Reserving the summed length first spares the
// appends a reallocation.
std::string Join(std::string_view folder, std::string_view name, std::string_view extension) {
  std::string path;
  path.reserve(folder.size() + name.size() + extension.size());
  path.append(folder).append(name).append(extension);
  return path;
}
}  // namespace

std::string AssetPath::GetSceneAsset(std::string_view name) { return Join("Assets/Game/Scenes/", name, SceneExtension); }
std::string AssetPath::GetEntityAsset(std::string_view name) {
  return Join("Assets/Game/Entity/", name, TemplateExtension);
}
std::string AssetPath::GetUIFormAsset(std::string_view name) {
  return Join("Assets/Game/UI/Form/", name, TemplateExtension);
}
std::string AssetPath::GetGameAsset(std::string_view name) { return Join("Assets/Game/", name, ""); }
std::string AssetPath::GetSpriteAsset(std::string_view name) { return Join("Assets/Game/UI/Sprites/", name, ".png"); }
std::string AssetPath::GetSpriteAtlasAsset(std::string_view name) {
  return Join("Assets/Game/UI/Sprites/", name, ".spriteatlas");
}
std::string AssetPath::GetSoundAsset(std::string_view name) { return Join("Assets/Game/Sound/", name, ".wav"); }

}  // namespace game
