/*
 * Keeps one process-wide table that turns property names into small ids and back, and empties a
 * property set. Both lookups share the table, where an id is its name's position.
 */
#include "engine/render/material_properties.h"

#include <deque>
#include <map>

namespace engine {
namespace {
struct PropertyNames {
  std::map<std::string, int, std::less<>> ids;
  std::deque<std::string> names;  // deque: references to names stay valid as it grows
};
PropertyNames& Names() {
  static PropertyNames table;
  return table;
}
}  // namespace

int MaterialProperties::PropertyToId(std::string_view name) {
  auto& table = Names();
  auto it = table.ids.find(name);
  if (it != table.ids.end()) return it->second;
  // Read the count before appending, since it becomes the id: the first name gets 0, the next 1.
  int id = static_cast<int>(table.names.size());
  table.names.emplace_back(name);
  table.ids.emplace(std::string(name), id);
  return id;
}

const std::string& MaterialProperties::IdToName(int id) {
  static const std::string none;
  auto& table = Names();
  if (id < 0 || id >= static_cast<int>(table.names.size())) return none;
  return table.names[static_cast<std::size_t>(id)];
}

void MaterialProperties::Clear() {
  floats.clear();
  colors.clear();
  textures.clear();
  offsets.clear();
  scales.clear();
}

}  // namespace engine
