#pragma once
// A material authored as JSON ("Material/UIGray.mat"): its shader, colour and float properties.
#include <memory>
#include <string>
#include <vector>

#include "framework/resource/asset.h"

namespace engine {
class Material;
}

namespace game {

class MaterialAsset final : public framework::Asset {
 public:
  std::shared_ptr<engine::Material> material;

  /** Parses {"shader": "...", "color": ..., "floats": [{"name": n, "value": v}]}; errors name the file. */
  static std::shared_ptr<MaterialAsset> Load(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

/** The shader variants warmed up at start-up ("Shader/ShaderVariants.shadervariants"). */
class ShaderVariantCollection final : public framework::Asset {
 public:
  std::vector<std::string> shaders;

  static std::shared_ptr<ShaderVariantCollection> Load(const std::string& path,
                                                       const std::vector<std::uint8_t>& bytes);
};

}  // namespace game
