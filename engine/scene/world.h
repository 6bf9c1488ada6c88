#pragma once
// The world owns every scene object, updates behaviours and frees destroyed objects at the end of
// the frame. There is one world per process; tests clear it between cases.
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

class World {
 public:
  static World& Get();

  /** Objects without a parent, in creation order (their sibling order). */
  const std::vector<GameObject*>& Roots() const { return roots; }
  /** Finds a root object by name, then descends a slash-separated path. */
  GameObject* Find(std::string_view path) const;

  void UpdateBehaviours();
  void LateUpdateBehaviours();
  /** Frees the memory of objects destroyed during this frame. */
  void FlushDestroyed();
  /** Destroys and frees everything (tests, shutdown). */
  void Clear();
  std::size_t ObjectCount() const { return objects.size(); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  World() = default;
  void AddRoot(GameObject* object);
  void RemoveRoot(GameObject* object);
  void SetRootIndex(GameObject* object, int index);
  void AddBehaviour(Behaviour* behaviour);
  void RemoveBehaviour(Behaviour* behaviour);

  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> roots;
  std::vector<Behaviour*> behaviours;
  std::vector<Behaviour*> updateSnapshot;
  bool hasDestroyed = false;
};

}  // namespace engine
