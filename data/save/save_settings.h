#pragma once
// Fixed settings of the save file. The key that keeps casual editors out of the file is not one
// of them: it is a setting asset (SaveFileSetting), so the code never holds it.
#include <cstdint>

#include "data/save/save_key.h"

namespace game {

struct SaveSettings {
  using Key = SaveKey;

  static constexpr const char* FileName = "save.config";
  /** Transitional: the game reads its key from SaveFileSetting and never uses this. The garage,
   *  launch and settings form tests and the benchmarks still write their saves with it; delete it
   *  once they take the key from the shipped setting (or their own key). */
  static constexpr Key ScrambleKey{Key::Bytes{0x5A, 0xC3, 0x17, 0x8E, 0x3D}};
  /** Seconds of foreground play between two periodic saves. */
  static constexpr float SaveIntervalSeconds = 30.0f;
  /** A save file larger than this is not a save file. */
  static constexpr std::uintmax_t MaximumFileBytes = 16u * 1024u * 1024u;
};

}  // namespace game
