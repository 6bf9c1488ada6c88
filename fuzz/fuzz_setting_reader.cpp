// The authored JSON a player can edit on the device: settings assets and object templates. The
// first byte picks the reader, the rest is the file. Any bytes must give an object or an argument
// error naming the file; a template that parses must build or fail the same way, and leave nothing
// behind.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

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
#include "core/settings/setting_json_loader.h"
#include "core/settings/sound_resource_set.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/serialization/json_reader.h"
#include "framework/templates/template_builder.h"
#include "framework/templates/template_parser.h"

namespace {
using Reader = void (*)(std::span<const std::uint8_t>);

template <typename T>
void ReadSetting(std::span<const std::uint8_t> bytes) {
  game::ReadSettingAsset<T>(bytes, "Setting/Fuzz.asset");
}

void ReadTemplate(std::span<const std::uint8_t> bytes) {
  nlohmann::json json = framework::ParseJsonFile(bytes, "template 'Fuzz.prefab'");
  framework::TemplateNode root = framework::TemplateParser::Parse(json, "Fuzz.prefab", "Fuzz");
  framework::TemplateInstance instance = framework::TemplateBuilder::Build(root, nullptr, "Fuzz.prefab");
  if (instance.root) engine::GameObject::Destroy(instance.root);
  engine::World::Get().FlushDestroyed();
}

constexpr Reader kReaders[] = {
    ReadSetting<game::GameSetting>,          ReadSetting<game::RoadSetting>,
    ReadSetting<game::AiSetting>,            ReadSetting<game::RoadEntityNameSet>,
    ReadSetting<game::RegionFlagSpriteNameSet>, ReadSetting<game::MergeCarSetting>,
    ReadSetting<game::CarSetting>,           ReadSetting<game::ReportSetting>,
    ReadSetting<game::AdvertisementSetting>, ReadSetting<game::IAPSetting>,
    ReadSetting<game::MatchCameraSetting>,   ReadSetting<game::SoundResourceSet>,
    ReadSetting<game::SaveFileSetting>,      ReadTemplate,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Log::SetSink([](engine::LogLevel, std::string_view) {}), true);
  (void)quiet;
  if (size == 0) return 0;
  Reader read = kReaders[bytes[0] % std::size(kReaders)];
  try {
    read(std::span<const std::uint8_t>(bytes + 1, size - 1));
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
