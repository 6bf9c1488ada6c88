#pragma once
// Turns a settings file into its asset object. Every error names the file and the field.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "framework/serialization/json_reader.h"

namespace framework {
class ResourceManager;
}

namespace game {

/** Parses bytes as the JSON of settings type T; std::invalid_argument names assetPath and the field. */
template <typename T>
std::shared_ptr<T> ReadSettingAsset(std::span<const std::uint8_t> bytes, const std::string& assetPath) {
  auto asset = std::make_shared<T>();
  framework::ReadJsonObject(framework::ParseJsonFile(bytes, assetPath), assetPath, *asset);
  asset->path = assetPath;
  return asset;
}

/** Registers a JSON loader for every settings type (the twelve registry assets, the camera
 *  settings, the sound sets and the save file key). */
void RegisterSettingLoaders(framework::ResourceManager& resources);

}  // namespace game
