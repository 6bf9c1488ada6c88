#pragma once
// Fixed settings of the save file. The key only keeps casual editors out of the file; it is part
// of the build, must stay the same for reading and writing, and is never written to the log.
#include <array>
#include <cstdint>

namespace game {

struct SaveSettings {
  using Key = std::array<std::uint8_t, 5>;

  static constexpr const char* FileName = "save.config";
  static constexpr Key ScrambleKey = {0x5A, 0xC3, 0x17, 0x8E, 0x3D};
  /** Seconds of foreground play between two periodic saves. */
  static constexpr float SaveIntervalSeconds = 30.0f;
  /** A save file larger than this is not a save file. */
  static constexpr std::uintmax_t MaximumFileBytes = 16u * 1024u * 1024u;
};

}  // namespace game
