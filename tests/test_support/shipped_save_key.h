#pragma once
// The save key the game ships with, read from the built content, for tests and benchmarks that
// write a save the game must then read.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/settings/save_file_setting.h"
#include "core/settings/setting_json_loader.h"
#include "core/settings/save_key.h"

namespace game::testing {

inline SaveKey ShippedSaveKey() {
  const std::string path = std::string(TY_CONTENT_DIR) + "/Setting/SaveFileSetting.asset";
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ReadSettingAsset<SaveFileSetting>(bytes, path)->Key();
}

}  // namespace game::testing
