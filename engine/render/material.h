#pragma once
// A material: a shader name and its property values. The main colour is the "_Color" property and
// the main texture "_MainTex", as the shaders name them. Renderers share materials; a renderer
// makes its own copy only when asked through MeshRenderer::GetMaterial().
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/material_properties.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "Material", std::string shaderName = "Standard");

  /** A copy with the same shader and properties, named name + " (Instance)", with a new id. */
  std::shared_ptr<Material> Clone() const;

  std::uint64_t Id() const { return id; }
  /** Bumped on every change, so the renderer re-binds only what changed. */
  std::uint64_t Version() const { return version; }

  const std::string& ShaderName() const { return shaderName; }
  void SetShaderName(std::string value);

  Color GetColor() const { return properties.GetColor(ColorId()); }
  void SetColor(Color value) { SetColor(ColorId(), value); }
  std::shared_ptr<Texture> MainTexture() const { return properties.GetTexture(MainTexId()); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexId(), std::move(texture)); }

  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToId(name), value); }
  void SetFloat(int id, float value);
  /** The value of a float property, or fallback when it was never set. */
  float GetFloat(std::string_view name, float fallback = 0.0f) const { return GetFloat(PropertyToId(name), fallback); }
  float GetFloat(int id, float fallback = 0.0f) const { return properties.GetFloat(id, fallback); }
  bool HasFloat(std::string_view name) const { return properties.HasFloat(PropertyToId(name)); }

  void SetColor(std::string_view name, Color value) { SetColor(PropertyToId(name), value); }
  void SetColor(int id, Color value);
  /** The value of a colour property, or white when it was never set. */
  Color GetColor(std::string_view name) const { return properties.GetColor(PropertyToId(name)); }
  Color GetColor(int id) const { return properties.GetColor(id); }

  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { SetTexture(PropertyToId(name), std::move(texture)); }
  void SetTexture(int id, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const { return properties.GetTexture(PropertyToId(name)); }
  std::shared_ptr<Texture> GetTexture(int id) const { return properties.GetTexture(id); }

  /** Shifts the uv of a texture property (scrolling tracks, conveyor belts). */
  void SetTextureOffset(std::string_view name, Vector2 offset) { SetTextureOffset(PropertyToId(name), offset); }
  void SetTextureOffset(int id, Vector2 offset);
  Vector2 GetTextureOffset(std::string_view name) const { return properties.GetTextureOffset(PropertyToId(name)); }
  Vector2 GetTextureOffset(int id) const { return properties.GetTextureOffset(id); }
  void SetTextureScale(std::string_view name, Vector2 scale);
  Vector2 GetTextureScale(std::string_view name) const { return properties.GetTextureScale(PropertyToId(name)); }

  /** Draw order bucket: below 2500 opaque (front to back), from 2500 transparent (back to front). */
  int RenderQueue() const { return renderQueue; }
  void SetRenderQueue(int queue);
  bool IsTransparent() const { return renderQueue >= TransparentQueue; }

  const MaterialProperties& Properties() const { return properties; }

  static int PropertyToId(std::string_view name) { return MaterialProperties::PropertyToId(name); }
  static int ColorId();
  static int MainTexId();

  static constexpr int GeometryQueue = 2000;
  static constexpr int TransparentQueue = 2500;

  std::string name;

 private:
  std::uint64_t id;
  std::uint64_t version = 1;
  std::string shaderName;
  int renderQueue = GeometryQueue;
  MaterialProperties properties;
};

}  // namespace engine
