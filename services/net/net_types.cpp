/*
 * Registers a loader that passes an asset's bytes and path to ReadSettingAsset to make a
 * NetworkProbeSetting; the bytes are parsed only when it runs.
 */
#include "services/net/net_types.h"

#include "core/settings/setting_json_loader.h"
#include "framework/resource/resource_manager.h"
#include "services/net/network_probe_setting.h"

namespace game {

void RegisterNetTypes(framework::ResourceManager& resources) {
  resources.RegisterLoader<NetworkProbeSetting>([](const std::string& path, const std::vector<uint8_t>& bytes) {
    return ReadSettingAsset<NetworkProbeSetting>(bytes, path);
  });
}

}  // namespace game
