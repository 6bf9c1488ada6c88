#pragma once
// A scene file: the root objects a scene puts into the world, each either written out as a
// template object or taken from a template file ({"template": "Assets/Game/Entity/Sun.prefab"},
// optionally renamed, switched off or placed with "name", "active" and "transform").
//   {"objects": [{"name": "Ground", "components": [...]}, {"template": "Assets/Game/X.prefab"}]}
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/types.h"
#include "framework/resource/asset.h"
#include "framework/templates/template_node.h"

namespace framework {

class ResourceManager;

class SceneAsset : public Asset {
 public:
  struct Entry {
    std::optional<TemplateNode> inlineObject;  // set for a written-out object
    std::string templatePath;                  // set for an object taken from a template file
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<engine::Vector3> position, rotation, scale;
  };

  /** Parses scene JSON; path names the file in errors (std::invalid_argument). */
  static std::shared_ptr<SceneAsset> Parse(std::string_view bytes, const std::string& path);
  static void RegisterLoader(ResourceManager& resources);

  const std::vector<Entry>& Entries() const { return entries; }
  /** The template files the scene uses, each once, in first-use order. */
  std::vector<std::string> TemplatePaths() const;

 private:
  std::vector<Entry> entries;
};

}  // namespace framework
