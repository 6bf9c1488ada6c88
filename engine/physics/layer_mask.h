#pragma once
// Collision layers 0..31 and their names. A collider's layer is its scene object's layer; queries
// take a bit mask of layers. The engine names its built-in layers and the two the track needs
// (8 "FinishLine", 9 "Road"); the game names the rest at start-up with SetLayerName.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int LayerCount = 32;

  LayerMask() = default;
  constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: a mask converts from and to int freely
  constexpr operator int() const { return value; }

  /** The layer with this name, or -1. */
  static int NameToLayer(std::string_view name);
  /** The name of a layer, empty when unnamed or out of range. */
  static std::string LayerToName(int layer);
  /** The mask of the named layers; unknown names add nothing. */
  static int GetMask(std::initializer_list<std::string_view> names);
  /** Names a layer; an argument error for a layer outside 0..31 or a name another layer has. */
  static void SetLayerName(int layer, std::string name);
  /** Back to the engine's own names (tests). */
  static void ResetNames();

  int value = 0;
};

}  // namespace engine
