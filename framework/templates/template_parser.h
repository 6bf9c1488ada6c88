#pragma once
// Turns template JSON into TemplateNodes and rejects what could never build: unknown keys,
// mistyped transforms, unknown component types and unknown logic classes. Component and logic
// field values are checked when the tree is built, because they may name objects in it.
#include <nlohmann/json.hpp>
#include <string>

#include "framework/templates/template_node.h"

namespace framework {

class TemplateParser {
 public:
  /** Parses a template object; file names the asset in errors; defaultName names a root without
   *  "name"; parentIsRect: a node under a rect transform gets one too unless it says "transform". */
  static TemplateNode Parse(const nlohmann::json& object, const std::string& file, const std::string& defaultName,
                            bool parentIsRect = false);

 private:
  static TemplateNode ParseNode(const nlohmann::json& object, const std::string& file, const std::string& parentPath,
                                const std::string& defaultName, bool parentIsRect, bool isRoot);
};

}  // namespace framework
