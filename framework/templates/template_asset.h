#pragma once
// A template ("prefab") file loaded through the ResourceManager: parsed once when it loads,
// built into scene objects as often as it is instantiated.
#include <memory>
#include <string>
#include <string_view>

#include "framework/resource/asset.h"
#include "framework/templates/template_builder.h"
#include "framework/templates/template_node.h"

namespace framework {

class ResourceManager;

class TemplateAsset : public Asset {
 public:
  /** Parses template JSON; path names the file in errors (std::invalid_argument). */
  static std::shared_ptr<TemplateAsset> Parse(std::string_view bytes, const std::string& path);
  /** Teaches resources to load TemplateAsset files. */
  static void RegisterLoader(ResourceManager& resources);

  /** Builds a new copy under parent (null: a root object), its logic created and bound. */
  TemplateInstance Instantiate(engine::Transform* parent = nullptr) const;
  const TemplateNode& Root() const { return root; }
  /** The logic class the template names, or "". */
  const std::string& LogicName() const { return root.logic; }

 private:
  TemplateNode root;
};

}  // namespace framework
