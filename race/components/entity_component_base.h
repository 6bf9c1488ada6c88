#pragma once
// A piece of an entity's behaviour: a plain object (not a scene behaviour) that the entity's
// component host attaches, updates in priority order and detaches. The code that adds a
// component makes it with NewComponent and hands it over; the host owns it from then on and
// frees it (or returns a pooled one to the reference pool) after the late update that follows
// its detach, so a component that removes itself can finish the call it is in.
#include <memory>
#include <utility>

#include "race/components/entity_component_priority.h"

namespace game {

class ComponentHostEntity;

class EntityComponentBase {
 public:
  EntityComponentBase() = default;
  EntityComponentBase(const EntityComponentBase&) = delete;
  EntityComponentBase& operator=(const EntityComponentBase&) = delete;
  virtual ~EntityComponentBase() = default;

  /** The component's id from EntityComponentID. */
  virtual int ID() const = 0;
  virtual int Priority() const { return EntityComponentPriority::Common; }
  /** Overrides call the base first (it makes the component available). */
  virtual void OnComponentAttach() { available = true; }
  /** Overrides call the base first (it makes the component unavailable). */
  virtual void OnComponentDetach() { available = false; }
  virtual void OnEntityUpdate(float /*elapsed*/, float /*realElapsed*/) {}
  virtual void OnEntityLateUpdate(float /*elapsed*/, float /*realElapsed*/) {}

  /** Asks the owner to remove this component; std::logic_error without owner. */
  void RemoveSelf();

  bool Available() const { return available; }
  ComponentHostEntity* OwnerEntity() const { return ownerEntity; }

  /** Frees the component once its host is done with it; pooled components give themselves back. */
  virtual void Dispose() { delete this; }

 protected:
  /** Called when the owner changes (typed components drop what they cached). */
  virtual void OnOwnerChanged() {}

 private:
  friend class ComponentHostEntity;
  void SetOwner(ComponentHostEntity* owner) {
    ownerEntity = owner;
    OnOwnerChanged();
  }
  ComponentHostEntity* ownerEntity = nullptr;
  bool available = false;
};

struct ComponentDeleter {
  void operator()(EntityComponentBase* component) const {
    if (component) component->Dispose();
  }
};

template <typename T = EntityComponentBase>
using ComponentPtr = std::unique_ptr<T, ComponentDeleter>;

/** Makes a component to hand to AddComponent. */
template <typename T, typename... Args>
ComponentPtr<T> NewComponent(Args&&... args) {
  return ComponentPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace game
