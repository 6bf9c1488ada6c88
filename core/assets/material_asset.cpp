/*
 * Turns the bytes of JSON files into material and shader-list assets. Both loaders parse the
 * bytes, read the fields through a JsonFieldReader that is given the path, call Finish and return
 * a new shared asset. The material's values are read into locals first, and the engine material is
 * built from them afterwards.
 */
#include "core/assets/material_asset.h"

#include "engine/render/material.h"
#include "framework/serialization/json_reader.h"

namespace game {
namespace {
// One element of the "floats" array; the reader fills each element through Read, and both keys are
// required.
struct FloatProperty {
  std::string name;
  float value = 0;
  void Read(framework::JsonFieldReader& r) {
    r.Required("name", name);
    r.Required("value", value);
  }
};
}  // namespace

std::shared_ptr<MaterialAsset> MaterialAsset::Load(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  nlohmann::json json = framework::ParseJsonFile(bytes, path);
  framework::JsonFieldReader reader(json, path);
  std::string shader = "Unlit";
  // Opaque white is the starting value that the optional "color" field replaces.
  engine::Color color{1, 1, 1, 1};
  std::vector<FloatProperty> floats;
  reader.Required("shader", shader);
  reader.Field("color", color);
  reader.Field("floats", floats);
  reader.Finish();
  auto asset = std::make_shared<MaterialAsset>();
  // Built only after Finish, so an exception while reading leaves no half-filled material behind.
  // The file path is passed as the material's first argument.
  asset->material = std::make_shared<engine::Material>(path, shader);
  asset->material->SetColor(color);
  for (const FloatProperty& f : floats) asset->material->SetFloat(f.name, f.value);
  return asset;
}

std::shared_ptr<ShaderVariantCollection> ShaderVariantCollection::Load(const std::string& path,
                                                                       const std::vector<std::uint8_t>& bytes) {
  nlohmann::json json = framework::ParseJsonFile(bytes, path);
  framework::JsonFieldReader reader(json, path);
  auto asset = std::make_shared<ShaderVariantCollection>();
  reader.Required("shaders", asset->shaders);
  reader.Finish();
  return asset;
}

}  // namespace game
