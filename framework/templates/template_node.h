#pragma once
// One scene object of a parsed template, with everything needed to build it again and again.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/types.h"

namespace framework {

struct TemplateComponent {
  std::string type;
  bool enabled = true;
  nlohmann::json fields;  // the component's entry without "type" and "enabled"
};

struct TemplateNode {
  std::string name;
  std::string path;  // from the template root, for error messages ("Window/CloseButton")
  bool active = true;
  std::optional<int> layer;  // absent: the parent's layer
  bool rect = false;         // built with a RectTransform
  std::optional<engine::Vector3> position, rotation, scale;
  std::optional<engine::Vector2> anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
  std::string logic;  // empty: none
  nlohmann::json logicFields;
};

}  // namespace framework
