#include "services/report/device_identifier.h"

#include <cstdint>
#include <fmt/format.h>
#include <fstream>

namespace game {
namespace {
std::string ReadMachineId() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in && std::getline(in, id) && !id.empty()) return id;
  }
  return {};
}
}  // namespace

std::string DeviceIdentifier::FromMachineId(std::string_view machineId) {
  // FNV-1a over the game's name and the id: stable across runs and builds, and the machine id
  // itself (which other programs use) never leaves the machine.
  std::uint64_t hash = 1469598103934665603ull;
  auto mix = [&hash](std::string_view text) {
    for (unsigned char c : text) {
      hash ^= c;
      hash *= 1099511628211ull;
    }
  };
  mix("TorqueYard/");
  mix(machineId);
  return fmt::format("{:016x}", hash);
}

const std::string& DeviceIdentifier::Get() {
  static const std::string id = [] {
    const std::string machineId = ReadMachineId();
    return machineId.empty() ? std::string("unknown-device") : FromMachineId(machineId);
  }();
  return id;
}

}  // namespace game
