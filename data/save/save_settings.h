#pragma once
// Fixed settings of the save file. The key that keeps casual editors out of the file is not one
// of them: it is a setting asset (SaveFileSetting), so the code never holds it.
#include <cstddef>
#include <cstdint>

#include "core/settings/save_key.h"

namespace game {

struct SaveSettings {
  using Key = SaveKey;

  static constexpr const char* FileName = "save.config";
  /** Seconds of foreground play between two periodic saves. */
  static constexpr float SaveIntervalSeconds = 30.0f;
  /** The least time between two saves asked for by changes of the record; changes closer
   *  together share the later save. */
  static constexpr float RequestedSaveSpacingSeconds = 0.5f;
  /** A save file larger than this is not a save file. */
  static constexpr std::uintmax_t MaximumFileBytes = 16u * 1024u * 1024u;
  /** Copies of unusable saves kept beside the save; older ones are deleted. */
  static constexpr std::size_t KeptBadCopies = 5;
};

}  // namespace game
