#pragma once
// The device's identifier as analytics report it: a stable 16-digit hexadecimal name made from the
// operating system's machine id (never the id itself), the same on every run of this machine.
#include <string>
#include <string_view>

namespace game {

class DeviceIdentifier {
 public:
  /** The identifier of this machine ("unknown-device" when the system has no machine id). */
  static const std::string& Get();
  /** The identifier made from a machine id's text. */
  static std::string FromMachineId(std::string_view machineId);
};

}  // namespace game
