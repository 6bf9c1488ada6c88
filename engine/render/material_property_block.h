#pragma once
// Per-renderer overrides of material properties. A booster shows its own animation frame through
// a block while every booster keeps sharing one material, so no material copies pile up.
#include <memory>
#include <string_view>

#include "engine/render/material_properties.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  void SetFloat(std::string_view name, float value) { properties.SetFloat(Id(name), value); }
  void SetFloat(int id, float value) { properties.SetFloat(id, value); }
  float GetFloat(std::string_view name, float fallback = 0.0f) const { return properties.GetFloat(Id(name), fallback); }
  void SetColor(std::string_view name, Color value) { properties.SetColor(Id(name), value); }
  void SetColor(int id, Color value) { properties.SetColor(id, value); }
  Color GetColor(std::string_view name) const { return properties.GetColor(Id(name)); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { properties.SetTexture(Id(name), std::move(texture)); }
  void SetTexture(int id, std::shared_ptr<Texture> texture) { properties.SetTexture(id, std::move(texture)); }
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return properties.GetTexture(Id(name)); }
  void SetTextureOffset(std::string_view name, Vector2 offset) { properties.SetTextureOffset(Id(name), offset); }

  bool IsEmpty() const { return properties.Empty(); }
  void Clear() { properties.Clear(); }
  const MaterialProperties& Properties() const { return properties; }

 private:
  static int Id(std::string_view name) { return MaterialProperties::PropertyToId(name); }
  MaterialProperties properties;
};

}  // namespace engine
