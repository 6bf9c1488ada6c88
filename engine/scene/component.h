#pragma once
// A component is a piece of behaviour or data attached to a scene object.
namespace engine {

class GameObject;
class Transform;

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& GetGameObject() const { return *owner; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled; }
  /** Enables or disables the component; OnEnable/OnDisable follow when its object is active. */
  void SetEnabled(bool value);
  /** True when enabled and its object is active in the hierarchy (and not destroyed). */
  bool IsActiveAndEnabled() const;

 protected:
  Component() = default;
  /** Called once, right after the component was added to its object. */
  virtual void Awake() {}
  /** Called when the component becomes active and enabled. */
  virtual void OnEnable() {}
  /** Called when the component stops being active and enabled. */
  virtual void OnDisable() {}
  /** Called once when the component or its object is destroyed. */
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  GameObject* owner = nullptr;
  bool enabled = true;
  bool live = false;  // OnEnable has run without a matching OnDisable
  void RefreshLive();
};

/** A component that the world updates once per frame while it is active and enabled. */
class Behaviour : public Component {
 public:
  virtual void Update() {}
  virtual void LateUpdate() {}
};

}  // namespace engine
