/*
 * Checks template JSON and converts it, one recursive call per object, into a TemplateNode tree.
 * Each call reads the name first, since error messages and child paths are built from it, then the
 * transform, components, children and logic. Whether the parent is a rect is handed down and
 * settles the transform kind of children that state none. Component and logic fields are kept as
 * raw JSON for the builder. The first problem found ends the parse with an exception, so no
 * partial tree is returned.
 */
#include "framework/templates/template_parser.h"

#include <fmt/format.h>
#include <stdexcept>

#include "framework/serialization/json_reader.h"
#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "framework/templates/template_binder.h"

namespace framework {
namespace {

// Fills only the optionals whose keys are present, so the builder can leave the rest untouched.
// The position key is asked for only on plain transforms and the anchor keys only on rects; a key
// of the other kind stays unread for Finish to reject.
void ReadTransform(const nlohmann::json& object, const std::string& context, bool rect, TemplateNode& node) {
  JsonFieldReader reader(object, context);
  engine::Vector3 v3;
  if (rect) {
    engine::Vector2 v2;
    if (reader.Field("anchorMin", v2)) node.anchorMin = v2;
    if (reader.Field("anchorMax", v2)) node.anchorMax = v2;
    if (reader.Field("pivot", v2)) node.pivot = v2;
    if (reader.Field("anchoredPosition", v2)) node.anchoredPosition = v2;
    if (reader.Field("sizeDelta", v2)) node.sizeDelta = v2;
  } else {
    if (reader.Field("position", v3)) node.position = v3;
  }
  if (reader.Field("rotation", v3)) node.rotation = v3;
  if (reader.Field("scale", v3)) node.scale = v3;
  reader.Finish();
}

}  // namespace

TemplateNode TemplateParser::Parse(const nlohmann::json& object, const std::string& file,
                                   const std::string& defaultName, bool parentIsRect) {
  return ParseNode(object, file, "", defaultName, parentIsRect, true);
}

TemplateNode TemplateParser::ParseNode(const nlohmann::json& object, const std::string& file,
                                       const std::string& parentPath, const std::string& defaultName,
                                       bool parentIsRect, bool isRoot) {
  // The object's own name is not known yet, so the earliest errors place a child by its parent.
  std::string where = isRoot ? fmt::format("template '{0}'", file)
                            : fmt::format("template '{0}' child of '{1}'", file, parentPath.empty() ? "root" : parentPath);
  if (!object.is_object()) throw std::invalid_argument(fmt::format("{0}: an object must be a JSON object", where));

  TemplateNode node;
  node.name = defaultName;
  {
    // This reader is not finished: it looks at the name alone, and the other keys belong to the
    // reader below.
    JsonFieldReader probe(object, where);
    if (isRoot)
      probe.Field("name", node.name);
    else
      probe.Required("name", node.name);
  }
  // The root adds nothing to paths: its child Window gets "Window", and CloseButton beneath that
  // gets "Window/CloseButton".
  node.path = isRoot ? std::string() : (parentPath.empty() ? node.name : parentPath + "/" + node.name);
  std::string context = fmt::format("template '{0}' object '{1}'", file, isRoot ? node.name : node.path);

  JsonFieldReader reader(object, context);
  // Read a second time only so that this reader counts the key as known when Finish runs.
  std::string ignoredName;
  reader.Field("name", ignoredName);
  reader.Field("active", node.active);
  int layer = 0;
  if (reader.Field("layer", layer)) node.layer = layer;

  RawJson transform, rectTransform;
  bool hasTransform = reader.Field("transform", transform);
  bool hasRect = reader.Field("rectTransform", rectTransform);
  if (hasTransform && hasRect)
    throw std::invalid_argument(fmt::format("{0}: give either 'transform' or 'rectTransform', not both", context));
  // Under a rect parent, giving neither key makes a rect and 'transform' makes a plain object;
  // under a plain parent only 'rectTransform' makes a rect.
  node.rect = hasRect || (parentIsRect && !hasTransform);
  if (hasTransform) ReadTransform(transform.value, context + " transform", false, node);
  if (hasRect) ReadTransform(rectTransform.value, context + " rectTransform", true, node);

  RawJson components;
  if (reader.Field("components", components)) {
    if (!components.value.is_array())
      throw std::invalid_argument(fmt::format("{0}: field 'components' must be a list", context));
    for (std::size_t i = 0; i < components.value.size(); ++i) {
      const nlohmann::json& entry = components.value[i];
      std::string entryContext = fmt::format("{0} components[{1}]", context, i);
      if (!entry.is_object()) throw std::invalid_argument(fmt::format("{0}: must be a JSON object", entryContext));
      TemplateComponent component;
      JsonFieldReader head(entry, entryContext);
      head.Required("type", component.type);
      head.Field("enabled", component.enabled);
      if (!ComponentRegistry::Has(component.type))
        throw std::invalid_argument(fmt::format("{0}: unknown component type '{1}'", entryContext, component.type));
      // What remains after the two removals is bound by field name at build time, so neither key
      // may reach the binder.
      component.fields = entry;
      component.fields.erase("type");
      component.fields.erase("enabled");
      node.components.push_back(std::move(component));
    }
  }

  RawJson children;
  if (reader.Field("children", children)) {
    if (!children.value.is_array())
      throw std::invalid_argument(fmt::format("{0}: field 'children' must be a list", context));
    for (const nlohmann::json& child : children.value)
      node.children.push_back(ParseNode(child, file, node.path, "", node.rect, false));
  }

  RawJson fields;
  bool hasLogic = reader.Field("logic", node.logic);
  bool hasFields = reader.Field("fields", fields);
  if (hasLogic && !isRoot)
    throw std::invalid_argument(fmt::format("{0}: only the template's root object carries a logic", context));
  if (hasFields && !hasLogic)
    throw std::invalid_argument(fmt::format("{0}: 'fields' needs a 'logic' to belong to", context));
  if (hasLogic && !LogicRegistry::Has(node.logic))
    throw std::invalid_argument(fmt::format("{0}: unknown logic class '{1}'", context, node.logic));
  if (hasFields && !fields.value.is_object())
    throw std::invalid_argument(fmt::format("{0}: field 'fields' must be a JSON object", context));
  node.logicFields = std::move(fields.value);
  reader.Finish();
  return node;
}

}  // namespace framework
