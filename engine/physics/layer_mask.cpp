/*
 * Translates between layer names, layer numbers and bit masks through one table of 32 names shared
 * by the whole process. The lookups and SetLayerName work on that same table, which is filled with
 * the engine's names at first use. ResetNames overwrites it with a fresh set.
 */
#include "engine/physics/layer_mask.h"

#include <array>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {
namespace {
std::array<std::string, LayerMask::LayerCount> DefaultNames() {
  std::array<std::string, LayerMask::LayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  names[8] = "FinishLine";
  names[9] = "Road";
  return names;
}

std::array<std::string, LayerMask::LayerCount>& Names() {
  static std::array<std::string, LayerMask::LayerCount> names = DefaultNames();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so without this an empty name would match the first
  // unnamed layer.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < LayerCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= LayerCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    // "Water" (4) and "Road" (9) give 16 | 512 = 528.
    if (layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= LayerCount)
    throw std::invalid_argument(fmt::format("layer {0} is outside 0..31", layer));
  // Checked before the write, so a throw leaves the table as it was; a layer may get its own name
  // again.
  int existing = NameToLayer(name);
  if (existing >= 0 && existing != layer)
    throw std::invalid_argument(fmt::format("layer name '{0}' is already used by layer {1}", name, existing));
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetNames() { Names() = DefaultNames(); }

}  // namespace engine
