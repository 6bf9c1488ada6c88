#pragma once
// A set of sounds played by index: the common set (clicks, coins), the garage set and the race set.
#include <unordered_map>
#include <vector>

#include "core/settings/sound_property.h"
#include "framework/resource/asset.h"
#include "framework/serialization/json_reader.h"

namespace game {

class SoundResourceSet : public framework::Asset {
 public:
  const std::vector<SoundProperty>& SoundProperties() const { return soundProperties; }
  /** The same records, to fill in their loaded clips. */
  std::vector<SoundProperty>& MutableSoundProperties() { return soundProperties; }
  /** The sound with that index, or nullptr. */
  const SoundProperty* GetSoundProperty(int index) const;

  /** Reads the list and indexes it; a duplicate index is an error naming the file and the entry. */
  void Read(framework::JsonFieldReader& reader);

 private:
  std::vector<SoundProperty> soundProperties;
  std::unordered_map<int, std::size_t> soundPropertyMap;  // index → position in soundProperties
};

}  // namespace game
