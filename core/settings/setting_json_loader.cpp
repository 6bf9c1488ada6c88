/*
 * Teaches the resource manager how to build each settings type from a file's bytes. Most types
 * share one template loader that parses the JSON, lets the asset read its fields and records its
 * path. The save file key has a loader of its own, because its parse errors must not carry any of
 * the file's text.
 */
#include "core/settings/setting_json_loader.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/settings/advertisement_setting.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/iap_setting.h"
#include "core/settings/match_camera_setting.h"
#include "core/settings/merge_car_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/report_setting.h"
#include "core/settings/road_entity_name_set.h"
#include "core/settings/road_setting.h"
#include "core/settings/save_file_setting.h"
#include "core/settings/sound_resource_set.h"
#include "framework/resource/resource_manager.h"

namespace game {

namespace {
// T needs a default constructor, a path member and whatever ReadJsonObject uses to fill it, such
// as the Read method of the settings classes.
template <typename T>
void RegisterJsonLoader(framework::ResourceManager& resources) {
  resources.RegisterLoader<T>([](const std::string& path, const std::vector<uint8_t>& bytes) {
    return ReadSettingAsset<T>(bytes, path);
  });
}
}  // namespace

// Loaders are registered per type, not per file, so the one for RoadSetting serves both the first
// race's asset and the later races' asset. Register them before such assets are requested.
void RegisterSettingLoaders(framework::ResourceManager& resources) {
  RegisterJsonLoader<GameSetting>(resources);
  RegisterJsonLoader<RoadSetting>(resources);
  RegisterJsonLoader<AiSetting>(resources);
  RegisterJsonLoader<RoadEntityNameSet>(resources);
  RegisterJsonLoader<RegionFlagSpriteNameSet>(resources);
  RegisterJsonLoader<MergeCarSetting>(resources);
  RegisterJsonLoader<CarSetting>(resources);
  RegisterJsonLoader<ReportSetting>(resources);
  RegisterJsonLoader<AdvertisementSetting>(resources);
  RegisterJsonLoader<IAPSetting>(resources);
  RegisterJsonLoader<MatchCameraSetting>(resources);
  RegisterJsonLoader<SoundResourceSet>(resources);
  // The parser's messages quote the text around an error, which here may be the key.
  resources.RegisterLoader<SaveFileSetting>([](const std::string& path, const std::vector<uint8_t>& bytes) {
    // Declared outside the try block so that only the parsing is covered by the catch.
    nlohmann::json json;
    try {
      json = framework::ParseJsonFile(bytes, path);
    } catch (const std::invalid_argument&) {
      // The caught message is dropped on purpose, and only the path is passed on.
      throw std::invalid_argument(fmt::format("{0}: not valid JSON", path));
    }
    auto asset = std::make_shared<SaveFileSetting>();
    // Errors from here are let through unchanged, since SaveFileSetting::Read names the field
    // without showing its value.
    framework::ReadJsonObject(json, path, *asset);
    asset->path = path;
    return asset;
  });
}

}  // namespace game
