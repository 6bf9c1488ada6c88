#pragma once
// Builds scene objects from a parsed template. Objects and components come first, then every
// component's fields and last the logic's, so any field may name any object of the tree. The
// root stays inactive while it is built: OnEnable runs once, with the fields already set
// (Awake runs as each component is added, before its fields arrive).
#include <string>

#include "engine/scene/game_object.h"
#include "framework/templates/template_logic.h"
#include "framework/templates/template_node.h"

namespace framework {

struct TemplateInstance {
  engine::GameObject* root = nullptr;
  TemplateLogic* logic = nullptr;  // null when the template names no logic
};

class TemplateBuilder {
 public:
  /** Builds node's tree under parent (null: a root of the world). On an error the partly built
   *  tree is destroyed and std::invalid_argument names file and field. */
  static TemplateInstance Build(const TemplateNode& node, engine::Transform* parent, const std::string& file);
};

}  // namespace framework
