/*
 * Runs the life of scene objects and their components, from joining the world through activation
 * to destruction. Activation works in two passes over the subtree, first the flags and then the
 * callbacks. Callbacks may change the scene while they run, so the loops that call them walk
 * copied lists, and the hierarchy generation is moved before and after them to expire cached
 * searches.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::~GameObject() = default;

// Needs the transform already in place, as Create arranges. An object is linked either under its
// parent or as a root of the world, not both.
void GameObject::Register(GameObject* object, Transform* parent) {
  World& world = World::Get();
  world.objects.emplace_back(object);
  if (parent) {
    object->transform->parent = parent;
    object->transform->MarkChanged();
    parent->children.push_back(object->transform.get());
    // The parent's flag is enough, because a new object is active itself.
    object->activeInHierarchy = parent->GetGameObject().activeInHierarchy;
  } else {
    world.AddRoot(object);
  }
}


void GameObject::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  RefreshHierarchy();
}

void GameObject::RefreshHierarchy() {
  // Every flag below first, so a callback that looks up or down the hierarchy sees it whole;
  // the generation moves again after the callbacks, so nothing they cached outlives them.
  RefreshActiveInHierarchy();
  TouchHierarchy();
  RefreshLiveBelow();
  TouchHierarchy();
}

// Settles this object's flag before the children read it. A child with activeSelf false stays
// inactive under an active parent, and so does everything below it.
void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform->Parent();
  activeInHierarchy = activeSelf && (!parent || parent->GetGameObject().activeInHierarchy);
  for (Transform* child : transform->Children()) child->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::RefreshLiveBelow() {
  // Copy: an OnEnable may add components or children.
  std::vector<Component*> list;
  list.reserve(components.size());
  for (auto& c : components) list.push_back(c.get());
  for (Component* c : list) c->RefreshLive();
  std::vector<Transform*> kids = transform->Children();
  for (Transform* child : kids) child->GetGameObject().RefreshLiveBelow();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // Set before Awake, which may already ask for the object or its transform.
  ref.owner = this;
  TouchHierarchy();
  components.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(&ref)) World::Get().AddBehaviour(behaviour);
  // Awake runs even on an inactive object; OnEnable waits until RefreshLive finds the component
  // active and enabled.
  Guarded("Awake", [&ref] { ref.Awake(); });
  ref.RefreshLive();
  TouchHierarchy();
  return ref;
}

void GameObject::RemoveComponent(Component* component) {
  auto it = std::find_if(components.begin(), components.end(),
                         [component](const auto& c) { return c.get() == component; });
  // A component that does not belong to this object, or null, is ignored.
  if (it == components.end()) return;
  TouchHierarchy();
  if (component->live) {
    // Cleared by hand, because the component is still enabled on an active object and RefreshLive
    // would leave it live.
    component->live = false;
    Guarded("OnDisable", [component] { component->OnDisable(); });
  }
  Guarded("OnDestroy", [component] { component->OnDestroy(); });
  if (auto* behaviour = dynamic_cast<Behaviour*>(component)) World::Get().RemoveBehaviour(behaviour);
  components.erase(it);
  TouchHierarchy();
}

void GameObject::MarkDestroyed() {
  if (destroyed) return;
  TouchHierarchy();
  std::vector<Transform*> kids = transform->Children();
  // Descendants go first, so their OnDisable and OnDestroy have run before this object's own
  // begin.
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
  // Set between the two rounds: OnDisable still sees this object as not destroyed, while OnDestroy
  // sees it as destroyed, and a component added from here on cannot go live.
  destroyed = true;
  list.clear();
  // Listed afresh, so components added during OnDisable get their OnDestroy too.
  for (auto& c : components) list.push_back(c.get());
  for (Component* component : list) {
    Guarded("OnDestroy", [component] { component->OnDestroy(); });
    if (auto* behaviour = dynamic_cast<Behaviour*>(component)) World::Get().RemoveBehaviour(behaviour);
  }
  TouchHierarchy();
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroyed) return;
  object->MarkDestroyed();
  // Only the top object is detached; its descendants stay linked to one another below it.
  object->transform->DetachFromParent();
  World::Get().hasDestroyed = true;
}

}  // namespace engine
