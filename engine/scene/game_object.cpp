#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::~GameObject() = default;

void GameObject::Register(GameObject* object, Transform* parent) {
  World& world = World::Get();
  world.objects.emplace_back(object);
  if (parent) {
    object->transform->parent = parent;
    parent->children.push_back(object->transform.get());
  } else {
    world.AddRoot(object);
  }
}

bool GameObject::ActiveInHierarchy() const {
  for (const Transform* t = transform.get(); t; t = t->Parent())
    if (!t->GetGameObject().activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  RefreshHierarchy();
}

void GameObject::RefreshHierarchy() {
  // Copy: an OnEnable may add components or children.
  std::vector<Component*> list;
  list.reserve(components.size());
  for (auto& c : components) list.push_back(c.get());
  for (Component* c : list) c->RefreshLive();
  std::vector<Transform*> kids = transform->Children();
  for (Transform* child : kids) child->GetGameObject().RefreshHierarchy();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.owner = this;
  components.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&ref)) World::Get().AddBehaviour(behaviour);
  Guarded("Awake", [&ref] { ref.Awake(); });
  ref.RefreshLive();
  return ref;
}

void GameObject::RemoveComponent(Component* component) {
  auto it = std::find_if(components.begin(), components.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components.end()) return;
  if (component->live) {
    component->live = false;
    Guarded("OnDisable", [component] { component->OnDisable(); });
  }
  Guarded("OnDestroy", [component] { component->OnDestroy(); });
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) World::Get().RemoveBehaviour(behaviour);
  components.erase(it);
}

void GameObject::MarkDestroyed() {
  if (destroyed) return;
  std::vector<Transform*> kids = transform->Children();
  for (Transform* child : kids) child->GetGameObject().MarkDestroyed();
  // Snapshots: an OnDisable may add a component (a tween guard) while we go through the list.
  std::vector<Component*> list;
  list.reserve(components.size());
  for (auto& c : components) list.push_back(c.get());
  for (Component* component : list) {
    if (component->live) {
      component->live = false;
      Guarded("OnDisable", [component] { component->OnDisable(); });
    }
  }
  destroyed = true;
  list.clear();
  for (auto& c : components) list.push_back(c.get());
  for (Component* component : list) {
    Guarded("OnDestroy", [component] { component->OnDestroy(); });
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) World::Get().RemoveBehaviour(behaviour);
  }
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroyed) return;
  object->MarkDestroyed();
  object->transform->DetachFromParent();
  World::Get().hasDestroyed = true;
}

}  // namespace engine
