/*
 * Builds the index-to-position map for a sound list and answers lookups through it.
 */
#include "core/settings/sound_resource_set.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game {

// The pointer aims into the vector, so it holds only until the next Read replaces the list.
const SoundProperty* SoundResourceSet::GetSoundProperty(int index) const {
  auto it = soundPropertyMap.find(index);
  return it == soundPropertyMap.end() ? nullptr : &soundProperties[it->second];
}

void SoundResourceSet::Read(framework::JsonFieldReader& reader) {
  std::vector<SoundProperty> properties;
  reader.Field("soundProperties", properties);
  std::unordered_map<int, std::size_t> map;
  for (std::size_t i = 0; i < properties.size(); ++i) {
    // Indices 3, 5, 3 throw at i = 2; the members are still untouched, so the earlier list stays.
    if (!map.emplace(properties[i].index, i).second) {
      throw std::invalid_argument(fmt::format("{0}: field 'soundProperties[{1}]' repeats sound index {2}",
                                              reader.Context(), i, properties[i].index));
    }
  }
  soundProperties = std::move(properties);
  soundPropertyMap = std::move(map);
}

}  // namespace game
