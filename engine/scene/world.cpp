#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

GameObject* World::Find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (GameObject* root : roots) {
    if (root->Name() != head) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
  }
  return nullptr;
}

void World::AddRoot(GameObject* object) { roots.push_back(object); }

void World::RemoveRoot(GameObject* object) { roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end()); }

void World::SetRootIndex(GameObject* object, int index) {
  RemoveRoot(object);
  index = std::clamp(index, 0, static_cast<int>(roots.size()));
  roots.insert(roots.begin() + index, object);
}

void World::AddBehaviour(Behaviour* behaviour) { behaviours.push_back(behaviour); }

void World::RemoveBehaviour(Behaviour* behaviour) {
  // Null the slot instead of erasing, so an update loop over the snapshot stays valid.
  std::replace(behaviours.begin(), behaviours.end(), behaviour, static_cast<Behaviour*>(nullptr));
  std::replace(updateSnapshot.begin(), updateSnapshot.end(), behaviour, static_cast<Behaviour*>(nullptr));
}

void World::UpdateBehaviours() {
  behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
  updateSnapshot.assign(behaviours.begin(), behaviours.end());
  for (std::size_t i = 0; i < updateSnapshot.size(); ++i) {
    Behaviour* b = updateSnapshot[i];
    if (b && b->IsActiveAndEnabled()) Guarded("Update", [b] { b->Update(); });
  }
}

void World::LateUpdateBehaviours() {
  updateSnapshot.assign(behaviours.begin(), behaviours.end());
  for (std::size_t i = 0; i < updateSnapshot.size(); ++i) {
    Behaviour* b = updateSnapshot[i];
    if (b && b->IsActiveAndEnabled()) Guarded("LateUpdate", [b] { b->LateUpdate(); });
  }
}

void World::FlushDestroyed() {
  if (!hasDestroyed) return;
  hasDestroyed = false;
  // Free children before parents is not needed: destroyed objects are already detached.
  std::vector<std::unique_ptr<GameObject>> keep;
  keep.reserve(objects.size());
  std::vector<std::unique_ptr<GameObject>> dead;
  for (auto& o : objects) (o->IsDestroyed() ? dead : keep).push_back(std::move(o));
  objects = std::move(keep);
  // In the order they were made, whatever the standard library's clear() would do: a component
  // freed with its object finds the objects made after it still there.
  for (auto& o : dead) o.reset();
}

void World::Clear() {
  std::vector<GameObject*> copy = roots;
  for (GameObject* root : copy) GameObject::Destroy(root);
  FlushDestroyed();
  behaviours.clear();
  updateSnapshot.clear();
}

}  // namespace engine
