#pragma once
// An entity logic whose behaviour is split into components (cars, boosters, the race camera).
// Components are updated every frame in priority order; adding and removing them takes effect
// at once for queries and attach/detach, but the active list changes only in the late update,
// so a component may add or remove components, itself included, while it is being updated.
// A component whose update throws is logged and detached; the entity goes on.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/entity/entity_logic.h"
#include "framework/event/event_pool.h"
#include "race/components/entity_component_base.h"
#include "race/events/component_inner_event_args.h"

namespace game {

class ComponentHostEntity : public framework::EntityLogic {
 public:
  using InnerEventHandler = framework::EventHandler;

  ComponentHostEntity();
  ~ComponentHostEntity() override;

  /** False for logics that carry no host; then every host operation does nothing. */
  virtual bool NeedEntityComponent() const { return true; }

  /** Attaches the component at once (it becomes findable) and activates it in the late update.
   *  Ignored (the component is freed) while the entity is not shown. std::logic_error when a
   *  component with the same id is already attached and not being removed. */
  EntityComponentBase* AddComponent(ComponentPtr<> component);
  template <typename T>
  T* AddComponent(ComponentPtr<T> component) {
    return static_cast<T*>(AddComponent(ComponentPtr<>(component.release())));
  }
  /** NewComponent<T>(args...) and AddComponent in one call. */
  template <typename T, typename... Args>
  T* Add(Args&&... args) {
    return AddComponent(NewComponent<T>(std::forward<Args>(args)...));
  }
  /** Detaches the component with this id at once; it leaves the active list in the late update. */
  void RemoveComponent(int componentID);
  void RemoveComponent(EntityComponentBase* component) {
    if (component) RemoveComponent(component->ID());
  }
  /** The available component with this id (active or waiting to become active), or nothing. */
  EntityComponentBase* GetComponent(int componentID) const;
  /** GetComponent as T; a component of another type counts as absent. */
  template <typename T>
  T* Get(int componentID) const {
    return dynamic_cast<T*>(GetComponent(componentID));
  }
  bool ContainComponent(int componentID) const { return GetComponent(componentID) != nullptr; }

  /** Delivers e to this entity's handlers for its id before returning, then releases it. */
  void FireComponentInnerEvent(const void* sender, ComponentInnerEventArgs* e);
  /** owner identifies the handler (one per owner and id), usually the subscribing component. */
  void SubscribeComponentInnerEvent(int eventId, const void* owner, InnerEventHandler handler);
  void UnSubscribeComponentInnerEvent(int eventId, const void* owner);

  /** The active components in update order (tests and debugging). */
  const std::vector<EntityComponentBase*>& SortedComponents() const { return sortedComponentList; }

  /** The component walk; entity logics that override OnUpdate call it. */
  void UpdateComponents(float elapsed, float realElapsed);
  /** The late walk and the application of pending changes; called by the engine's late update. */
  void LateUpdateComponents(float elapsed, float realElapsed);

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnShow(const framework::UserData& userData) override;
  void OnHide(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsed, float realElapsed) override;
  void OnRecycle() override;
  void LateUpdate() override;

 private:
  struct Host;
  bool Usable() const;
  void Walk(bool late, float elapsed, float realElapsed);
  void Detach(EntityComponentBase* component);
  /** Moves a detached component from the living to the buried, freed at the next late update. */
  void Bury(EntityComponentBase* component);
  void FreeBuried();
  void DetachAll();

  std::unique_ptr<Host> host;
  std::vector<EntityComponentBase*> sortedComponentList;
  std::unordered_map<int, EntityComponentBase*> componentDic;
  // Pending changes in the order they were asked for, so a seeded race replays the same order.
  std::vector<EntityComponentBase*> componentsWaitToAttach;
  std::vector<EntityComponentBase*> componentsWaitToRemove;
};

}  // namespace game
