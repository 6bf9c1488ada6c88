#pragma once
// Named shader properties (floats, colours, textures and their offsets and scales), shared by
// materials and per-renderer property blocks. Names are interned to small integer ids once, so
// per-frame writes by id neither hash strings nor allocate.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/texture.h"

namespace engine {

class MaterialProperties {
 public:
  /** The id of a property name; the same name always gives the same id. */
  static int PropertyToId(std::string_view name);
  /** The name of an id from PropertyToId; empty for an unknown id. */
  static const std::string& IdToName(int id);

  void SetFloat(int id, float value) { Set(floats, id, value); }
  float GetFloat(int id, float fallback = 0.0f) const { return Get(floats, id, fallback); }
  bool HasFloat(int id) const { return Find(floats, id) != nullptr; }

  void SetColor(int id, Color value) { Set(colors, id, value); }
  Color GetColor(int id, Color fallback = Colors::White) const { return Get(colors, id, fallback); }
  bool HasColor(int id) const { return Find(colors, id) != nullptr; }

  void SetTexture(int id, std::shared_ptr<Texture> value) { Set(textures, id, std::move(value)); }
  std::shared_ptr<Texture> GetTexture(int id) const { return Get(textures, id, std::shared_ptr<Texture>()); }
  bool HasTexture(int id) const { return Find(textures, id) != nullptr; }

  void SetTextureOffset(int id, Vector2 value) { Set(offsets, id, value); }
  Vector2 GetTextureOffset(int id) const { return Get(offsets, id, Vector2{0, 0}); }
  void SetTextureScale(int id, Vector2 value) { Set(scales, id, value); }
  Vector2 GetTextureScale(int id) const { return Get(scales, id, Vector2{1, 1}); }

  bool Empty() const { return floats.empty() && colors.empty() && textures.empty() && offsets.empty() && scales.empty(); }
  void Clear();

  /** Every property set, by id, for the renderer to bind. */
  const std::vector<std::pair<int, float>>& Floats() const { return floats; }
  const std::vector<std::pair<int, Color>>& ColorList() const { return colors; }
  const std::vector<std::pair<int, std::shared_ptr<Texture>>>& Textures() const { return textures; }
  const std::vector<std::pair<int, Vector2>>& Offsets() const { return offsets; }
  const std::vector<std::pair<int, Vector2>>& Scales() const { return scales; }

 private:
  template <typename T>
  static const T* Find(const std::vector<std::pair<int, T>>& list, int id) {
    for (const auto& [key, value] : list)
      if (key == id) return &value;
    return nullptr;
  }
  template <typename T>
  static T Get(const std::vector<std::pair<int, T>>& list, int id, T fallback) {
    const T* found = Find(list, id);
    return found ? *found : fallback;
  }
  template <typename T>
  static void Set(std::vector<std::pair<int, T>>& list, int id, T value) {
    for (auto& [key, old] : list)
      if (key == id) {
        old = std::move(value);
        return;
      }
    list.emplace_back(id, std::move(value));
  }

  std::vector<std::pair<int, float>> floats;
  std::vector<std::pair<int, Color>> colors;
  std::vector<std::pair<int, std::shared_ptr<Texture>>> textures;
  std::vector<std::pair<int, Vector2>> offsets;
  std::vector<std::pair<int, Vector2>> scales;
};

}  // namespace engine
