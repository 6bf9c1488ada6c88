/*
 * Keeps an entity's components in two layers: the host struct owns the objects, while the active
 * list, the id map and the two waiting lists hold plain pointers to them. Adding attaches a
 * component and puts it in a waiting list; removing detaches it and moves its ownership to the
 * buried list. The late update then brings the active list and the map up to date, sorts, and only
 * after that frees the buried objects. Hiding the entity detaches what is left, and a later show
 * or recycle frees it.
 */
#include "race/components/component_host_entity.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/reference/reference_pool.h"

namespace game {

namespace {

EntityComponentBase* FindById(const std::vector<EntityComponentBase*>& list, int id) {
  for (EntityComponentBase* c : list)
    if (c->ID() == id) return c;
  return nullptr;
}

void Erase(std::vector<EntityComponentBase*>& list, EntityComponentBase* component) {
  list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

}  // namespace

struct ComponentHostEntity::Host {
  // An object is in one of these two lists: living until its detach, then buried until FreeBuried.
  // Pointers elsewhere stay valid as long as the object is in either.
  std::vector<ComponentPtr<>> living;
  std::vector<ComponentPtr<>> buried;
  framework::EventPool componentEventPool;
  // True only while DetachAll runs; it makes Usable false.
  bool hiding = false;
};

ComponentHostEntity::ComponentHostEntity() = default;

ComponentHostEntity::~ComponentHostEntity() {
  // Components are owned here; they are freed without their detach, the scene is going away.
  if (host) {
    host->componentEventPool.Shutdown();
    host->living.clear();
    host->buried.clear();
  }
}

void ComponentHostEntity::OnInit(const framework::UserData& userData) {
  framework::EntityLogic::OnInit(userData);
  // Without a host the lists stay empty and the public operations return early.
  if (!NeedEntityComponent()) return;
  host = std::make_unique<Host>();
  host->componentEventPool.SetDefaultHandler({});
  sortedComponentList.reserve(16);
  componentsWaitToAttach.reserve(8);
  componentsWaitToRemove.reserve(8);
}

void ComponentHostEntity::OnShow(const framework::UserData& userData) {
  framework::EntityLogic::OnShow(userData);
  // Hiding buries components, and a late update may not follow to free them, so leftovers go
  // before the entity is used again.
  FreeBuried();
}

void ComponentHostEntity::OnHide(bool isShutdown, const framework::UserData& userData) {
  // On shutdown no detach handlers run; the destructor frees the components instead.
  if (!isShutdown) DetachAll();
  framework::EntityLogic::OnHide(isShutdown, userData);
}

void ComponentHostEntity::OnUpdate(float elapsed, float realElapsed) { UpdateComponents(elapsed, realElapsed); }

void ComponentHostEntity::OnRecycle() {
  framework::EntityLogic::OnRecycle();
  FreeBuried();
}

void ComponentHostEntity::LateUpdate() {
  LateUpdateComponents(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

// Guards adding, removing and the walks. Because it is false during DetachAll, a detach handler
// that adds or removes components changes nothing in the lists being iterated.
bool ComponentHostEntity::Usable() const { return host && Available() && !host->hiding; }

EntityComponentBase* ComponentHostEntity::AddComponent(ComponentPtr<> component) {
  if (!component || !Usable()) return nullptr;
  const int id = component->ID();
  if (FindById(componentsWaitToAttach, id))
    throw std::logic_error("AddComponent: component " + std::to_string(id) + " is already waiting to attach");
  // An id whose component was removed earlier in the same frame is still in the map, but may be
  // added again; the late update swaps the two.
  if (componentDic.count(id) && !FindById(componentsWaitToRemove, id))
    throw std::logic_error("AddComponent: component " + std::to_string(id) + " is already attached");
  EntityComponentBase* raw = component.get();
  host->living.push_back(std::move(component));
  // Queued before the attach call, so GetComponent can find the component as soon as its base
  // attach makes it available, even from inside its own attach handler.
  componentsWaitToAttach.push_back(raw);
  raw->SetOwner(this);
  try {
    raw->OnComponentAttach();
  } catch (...) {
    // A component that cannot attach never joins the entity; the caller hears why.
    Erase(componentsWaitToAttach, raw);
    raw->available = false;
    raw->SetOwner(nullptr);
    // Buried rather than freed on the spot, like a normally detached component.
    Bury(raw);
    throw;
  }
  return raw;
}

void ComponentHostEntity::RemoveComponent(int componentID) {
  if (!Usable()) return;
  if (FindById(componentsWaitToRemove, componentID)) return;
  // A component that never became active has no entry in the active list or the map, so it can
  // leave completely right here.
  if (EntityComponentBase* waiting = FindById(componentsWaitToAttach, componentID)) {
    Erase(componentsWaitToAttach, waiting);
    Detach(waiting);
    return;
  }
  auto it = componentDic.find(componentID);
  if (it == componentDic.end()) return;
  // Queued before the detach, so a handler that removes its own id again returns at the check
  // above instead of detaching twice.
  componentsWaitToRemove.push_back(it->second);
  Detach(it->second);
}

void ComponentHostEntity::Detach(EntityComponentBase* component) {
  // The guard keeps a throwing handler from skipping the steps below. The owner is cleared only
  // afterwards, because handlers may still need to reach it.
  engine::Guarded("EntityComponentBase::OnComponentDetach", [&] { component->OnComponentDetach(); });
  component->available = false;
  component->SetOwner(nullptr);
  Bury(component);
}

void ComponentHostEntity::Bury(EntityComponentBase* component) {
  auto it = std::find_if(host->living.begin(), host->living.end(),
                         [component](const ComponentPtr<>& p) { return p.get() == component; });
  // A component that is already buried is not found here, so a repeated call does nothing.
  if (it == host->living.end()) return;
  host->buried.push_back(std::move(*it));
  host->living.erase(it);
}

void ComponentHostEntity::FreeBuried() {
  if (host) host->buried.clear();
}

EntityComponentBase* ComponentHostEntity::GetComponent(int componentID) const {
  if (!host) return nullptr;
  // While a component is being replaced, the map still holds the old, unavailable one; the lookup
  // then falls through to the waiting replacement.
  if (auto it = componentDic.find(componentID); it != componentDic.end() && it->second->Available()) return it->second;
  if (EntityComponentBase* waiting = FindById(componentsWaitToAttach, componentID); waiting && waiting->Available())
    return waiting;
  return nullptr;
}

void ComponentHostEntity::Walk(bool late, float elapsed, float realElapsed) {
  // The size is read again on each pass, so the loop ends cleanly if a component hides the entity
  // and DetachAll empties the list.
  for (std::size_t i = 0; i < sortedComponentList.size(); ++i) {
    if (!Usable()) return;
    EntityComponentBase* c = sortedComponentList[i];
    if (!c->Available()) continue;
    const bool ok = engine::Guarded(late ? "EntityComponentBase::OnEntityLateUpdate" : "EntityComponentBase::OnEntityUpdate",
                                    [&] {
                                      if (late)
                                        c->OnEntityLateUpdate(elapsed, realElapsed);
                                      else
                                        c->OnEntityUpdate(elapsed, realElapsed);
                                    });
    // A broken component leaves; the rest of the car keeps going.
    if (!ok && c->Available()) {
      // Reading the component after its call is valid even if it removed itself, since burying
      // keeps the object alive.
      engine::Log::Warning("component {0} detached after it threw", c->ID());
      RemoveComponent(c->ID());
    }
  }
}

void ComponentHostEntity::UpdateComponents(float elapsed, float realElapsed) {
  if (!host) return;
  Walk(false, elapsed, realElapsed);
}

void ComponentHostEntity::LateUpdateComponents(float elapsed, float realElapsed) {
  if (!Usable()) return;
  Walk(true, elapsed, realElapsed);
  // A component may have hidden the entity during the walk, so this is checked again before the
  // lists are touched.
  if (!Usable()) return;
  bool changed = false;
  if (!componentsWaitToRemove.empty()) {
    for (EntityComponentBase* c : componentsWaitToRemove) {
      // Removals go before additions: with a replacement under the same id, erasing afterwards
      // would drop the new component from the map.
      componentDic.erase(c->ID());
      Erase(sortedComponentList, c);
    }
    componentsWaitToRemove.clear();
    changed = true;
  }
  if (!componentsWaitToAttach.empty()) {
    for (EntityComponentBase* c : componentsWaitToAttach) {
      componentDic[c->ID()] = c;
      sortedComponentList.push_back(c);
    }
    componentsWaitToAttach.clear();
    changed = true;
  }
  // A stable sort keeps components of equal priority in the order they joined, so one at 95 runs
  // before those at 100, and those at 100 run in order of addition.
  if (changed)
    std::stable_sort(sortedComponentList.begin(), sortedComponentList.end(),
                     [](const EntityComponentBase* a, const EntityComponentBase* b) { return a->Priority() < b->Priority(); });
  // Must come last, because the removal loop above still reads ids from buried objects.
  FreeBuried();
}

void ComponentHostEntity::DetachAll() {
  if (!host) return;
  host->hiding = true;
  componentDic.clear();
  // A component removed since the last late update is still listed here but already detached and
  // unavailable; it is skipped so its detach does not run twice.
  for (EntityComponentBase* c : sortedComponentList)
    if (!FindById(componentsWaitToRemove, c->ID()) || c->Available()) Detach(c);
  sortedComponentList.clear();
  for (EntityComponentBase* c : componentsWaitToAttach) Detach(c);
  componentsWaitToAttach.clear();
  componentsWaitToRemove.clear();
  host->hiding = false;
}

void ComponentHostEntity::FireComponentInnerEvent(const void* sender, ComponentInnerEventArgs* e) {
  if (!e) return;
  if (!host) {
    // With no event pool to hand the event to, it is released here so that it still returns to the
    // reference pool.
    framework::ReferencePool::Release(e);
    return;
  }
  host->componentEventPool.FireNow(sender, e);
}

void ComponentHostEntity::SubscribeComponentInnerEvent(int eventId, const void* owner, InnerEventHandler handler) {
  if (!host) return;
  if (host->componentEventPool.Check(eventId, owner))
    throw std::logic_error("SubscribeComponentInnerEvent: the handler is already subscribed to " + std::to_string(eventId));
  host->componentEventPool.Subscribe(eventId, owner, std::move(handler));
}

void ComponentHostEntity::UnSubscribeComponentInnerEvent(int eventId, const void* owner) {
  if (host) host->componentEventPool.Unsubscribe(eventId, owner);
}

}  // namespace game
