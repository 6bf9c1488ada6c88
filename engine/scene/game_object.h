#pragma once
// A scene object: a name, an active flag, a transform and a list of components. The world owns
// every scene object; code holds plain pointers and checks IsDestroyed() when it keeps them.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  /** Creates an active object with a plain transform (TTransform = RectTransform for UI). */
  template <typename TTransform = Transform>
  static GameObject* Create(std::string name, Transform* parent = nullptr) {
    auto* object = new GameObject(std::move(name));
    object->transform = std::make_unique<TTransform>(*object);
    Register(object, parent);
    return object;
  }
  /** Destroys the object and its descendants: components get OnDisable and OnDestroy now, the
   *  memory goes at the end of the frame, so pointers held this frame stay readable. */
  static void Destroy(GameObject* object);

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  int Layer() const { return layer; }
  void SetLayer(int value) {
    if (layer == value) return;
    layer = value;
    ++layerGeneration;
  }
  /** Moves with every change of any object's layer. */
  static std::uint64_t LayerGeneration() { return layerGeneration; }

  Transform& GetTransform() const { return *transform; }
  template <typename T>
  T* GetTransformAs() const { return dynamic_cast<T*>(transform.get()); }

  bool ActiveSelf() const { return activeSelf; }
  /** Active itself and under active parents; kept up to date when an object is activated,
   *  deactivated or moved, so asking costs nothing. */
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  bool IsDestroyed() const { return destroyed; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  /** Adds an already constructed component (templates build components by class name). */
  Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T& GetOrAddComponent() {
    if (auto* t = GetComponent<T>()) return *t;
    return AddComponent<T>();
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (Transform* t = transform.get(); t; t = t->Parent())
      if (auto* c = t->GetGameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* c = GetComponent<T>()) return c;
    for (Transform* child : transform->Children())
      if (auto* c = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform->Children())
      child->GetGameObject().GetComponentsInChildren(out, includeInactive);
  }
  /** Removes and destroys one component of this object. */
  void RemoveComponent(Component* component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /** Grows whenever the shape of the scene changes in a way that can change what a search up the
   *  hierarchy finds: an object activated, deactivated, moved or destroyed, a component added,
   *  removed, enabled or disabled, or a UI group's switches changed. Caches of such searches
   *  compare it with the value they were made at. */
  static std::uint64_t HierarchyGeneration() { return hierarchyGeneration; }
  static void TouchHierarchy() { ++hierarchyGeneration; }

 private:
  friend class Transform;
  friend class World;
  explicit GameObject(std::string name) : name(std::move(name)) {}
  static void Register(GameObject* object, Transform* parent);
  Component& Attach(std::unique_ptr<Component> component);
  /** Runs OnEnable/OnDisable on components whose live state changed below this object. */
  void RefreshHierarchy();
  void RefreshActiveInHierarchy();
  void RefreshLiveBelow();
  void MarkDestroyed();

  std::string name;
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool destroyed = false;
  std::unique_ptr<Transform> transform;
  std::vector<std::unique_ptr<Component>> components;
  static inline std::uint64_t hierarchyGeneration = 0;
  static inline std::uint64_t layerGeneration = 0;
};

}  // namespace engine
