#pragma once
// The key the save file is combined with. Every build must ship the same key, or players' saves
// stop loading. The key formats as "***" in any log.
#include "core/settings/save_key.h"
#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class SaveFileSetting : public framework::Asset {
 public:
  static constexpr const char* AssetPath = "Assets/Game/Setting/SaveFileSetting.asset";

  const SaveKey& Key() const { return key; }

  /** Reads "key", required: ten hexadecimal digits. An error names the file and the field, never
   *  the value. */
  void Read(framework::JsonFieldReader& reader);

 private:
  SaveKey key;
};

}  // namespace game
