/*
 * Builds the scene objects in two passes. The first walks the node tree depth first, creating
 * objects with bare components and queuing each component with its spec. The second binds fields
 * from that queue, then adds and binds the logic, by which time the root pointer leads to the
 * complete tree. A failure in either pass destroys what was made and rethrows; success ends by
 * giving the root its own active state.
 */
#include "framework/templates/template_builder.h"

#include <fmt/format.h>
#include <utility>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "framework/templates/template_binder.h"

namespace framework {
namespace {

// Borrows from the TemplateNode tree and from the new object, so an entry is good only while both
// live; the queue lasts for one Build call.
struct PendingComponent {
  const TemplateNode* node;
  const TemplateComponent* spec;
  engine::Component* component;
};

void ApplyTransform(const TemplateNode& node, engine::GameObject& object) {
  engine::Transform& t = object.GetTransform();
  if (node.rect) {
    // The downcast holds because CreateObjects made a RectTransform under this same flag.
    auto& rect = static_cast<engine::RectTransform&>(t);
    if (node.anchorMin) rect.SetAnchorMin(*node.anchorMin);
    if (node.anchorMax) rect.SetAnchorMax(*node.anchorMax);
    if (node.pivot) rect.SetPivot(*node.pivot);
    if (node.sizeDelta) rect.SetSizeDelta(*node.sizeDelta);
    if (node.anchoredPosition) rect.SetAnchoredPosition(*node.anchoredPosition);
  } else if (node.position) {
    t.SetLocalPosition(*node.position);
  }
  if (node.rotation) t.SetLocalEulerAngles(*node.rotation);
  if (node.scale) t.SetLocalScale(*node.scale);
}

void CreateObjects(const TemplateNode& node, engine::Transform* parent, int parentLayer,
                   std::vector<PendingComponent>& pending, engine::GameObject*& root) {
  engine::GameObject* object = node.rect ? engine::GameObject::Create<engine::RectTransform>(node.name, parent)
                                         : engine::GameObject::Create(node.name, parent);
  // A null root marks the first call of the recursion. It refers to Build's instance.root and is
  // set before components are created, so the catch block there can reach a partial tree.
  bool isRoot = root == nullptr;
  if (isRoot) root = object;
  object->SetActive(isRoot ? false : node.active);
  // Without its own layer a node takes the one its parent ended up with, so a value passes down
  // until a node names another.
  int layer = node.layer.value_or(parentLayer);
  object->SetLayer(layer);
  ApplyTransform(node, *object);
  for (const TemplateComponent& spec : node.components)
    pending.push_back({&node, &spec, &ComponentRegistry::Create(spec.type, *object)});
  for (const TemplateNode& child : node.children)
    CreateObjects(child, &object->GetTransform(), layer, pending, root);
}

}  // namespace

TemplateInstance TemplateBuilder::Build(const TemplateNode& node, engine::Transform* parent, const std::string& file) {
  std::vector<PendingComponent> pending;
  TemplateInstance instance;
  int parentLayer = parent ? parent->GetGameObject().Layer() : 0;
  try {
    CreateObjects(node, parent, parentLayer, pending, instance.root);
    for (const PendingComponent& p : pending) {
      std::string objectName = p.node->path.empty() ? node.name : p.node->path;
      TemplateBinder binder(p.spec->fields, instance.root,
                            fmt::format("template '{0}' object '{1}' component {2}", file, objectName, p.spec->type));
      ComponentRegistry::ReadFields(p.spec->type, *p.component, binder);
      binder.Finish();
      p.component->SetEnabled(p.spec->enabled);
    }
    if (!node.logic.empty()) {
      auto& logic = static_cast<TemplateLogic&>(instance.root->AddComponent(LogicRegistry::Create(node.logic)));
      instance.logic = &logic;
      TemplateBinder binder(node.logicFields, instance.root, fmt::format("template '{0}' logic {1}", file, node.logic));
      logic.Bind(binder);
      binder.Finish();
    }
  } catch (...) {
    engine::GameObject::Destroy(instance.root);
    throw;
  }
  instance.root->SetActive(node.active);
  return instance;
}

}  // namespace framework
