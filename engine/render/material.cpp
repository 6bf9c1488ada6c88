/*
 * A material is a shader name, a render queue and a property set under a unique id. Each setter
 * here raises version after its change, so a holder of an older number can tell that something
 * differs.
 */
#include "engine/render/material.h"

#include <atomic>

namespace engine {
namespace {
std::uint64_t NextMaterialId() {
  // Atomic, so materials made on different threads still get distinct ids, starting at 1.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Material::Material(std::string materialName, std::string shader)
    : name(std::move(materialName)), id(NextMaterialId()), shaderName(std::move(shader)) {
  properties.SetColor(ColorId(), Colors::White);
}

int Material::ColorId() {
  // The name is looked up once, on the first call, and the id reused afterwards.
  static const int id = PropertyToId("_Color");
  return id;
}

int Material::MainTexId() {
  static const int id = PropertyToId("_MainTex");
  return id;
}

std::shared_ptr<Material> Material::Clone() const {
  // The constructor gives the copy its own id; assigning properties then replaces the default
  // white with this material's values.
  auto copy = std::make_shared<Material>(name + " (Instance)", shaderName);
  copy->renderQueue = renderQueue;
  copy->properties = properties;
  return copy;
}

void Material::SetShaderName(std::string value) {
  shaderName = std::move(value);
  ++version;
}

void Material::SetFloat(int propertyId, float value) {
  properties.SetFloat(propertyId, value);
  ++version;
}

void Material::SetColor(int propertyId, Color value) {
  properties.SetColor(propertyId, value);
  ++version;
}

void Material::SetTexture(int propertyId, std::shared_ptr<Texture> texture) {
  properties.SetTexture(propertyId, std::move(texture));
  ++version;
}

void Material::SetTextureOffset(int propertyId, Vector2 offset) {
  properties.SetTextureOffset(propertyId, offset);
  ++version;
}

void Material::SetTextureScale(std::string_view propertyName, Vector2 scale) {
  properties.SetTextureScale(PropertyToId(propertyName), scale);
  ++version;
}

void Material::SetRenderQueue(int queue) {
  renderQueue = queue;
  ++version;
}

}  // namespace engine
