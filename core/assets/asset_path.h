#pragma once
// Where the game's assets live, by kind. Every path is handed to the framework's resource loader,
// which maps "Assets/Game/" to the content folder.
#include <string>
#include <string_view>

namespace game {

class AssetPath {
 public:
  static constexpr std::string_view SceneExtension = ".scene";
  static constexpr std::string_view TemplateExtension = ".prefab";

  /** "Merge/Merge" → "Assets/Game/Scenes/Merge/Merge.scene". */
  static std::string GetSceneAsset(std::string_view name);
  /** An entity template: "Assets/Game/Entity/" + name + ".prefab". */
  static std::string GetEntityAsset(std::string_view name);
  /** A form template: "Assets/Game/UI/Form/" + name + ".prefab". */
  static std::string GetUIFormAsset(std::string_view name);
  /** "Assets/Game/" + name; the name carries its own folder and extension. */
  static std::string GetGameAsset(std::string_view name);
  static std::string GetSpriteAsset(std::string_view name);
  static std::string GetSpriteAtlasAsset(std::string_view name);
  static std::string GetSoundAsset(std::string_view name);
};

}  // namespace game
