#pragma once
// Sending an event to scene objects. Execute sends to every handler component of one object;
// ExecuteHierarchy sends to the nearest object, from the target upwards, that has a handler, so
// an event on an icon reaches the slot or list that owns it. Only components that are active and
// enabled receive events; an exception in a handler is logged and does not stop the others.
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

namespace ExecuteEvents {

/** True if the object has an active and enabled component implementing H. */
template <typename H>
bool CanHandleEvent(const GameObject* object) {
  if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return false;
  for (const auto& c : object->Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

/** Sends the event to every handler of H on exactly this object; true if there was one. */
template <typename H>
bool Execute(GameObject* target, PointerEventData& data) {
  if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return false;
  // Collect first: a handler may add or remove components of its own object.
  std::vector<H*> handlers;
  for (const auto& c : target->Components())
    if (c->IsActiveAndEnabled())
      if (auto* h = dynamic_cast<H*>(c.get())) handlers.push_back(h);
  for (H* h : handlers) {
    // A handler removed by an earlier one is gone from the component list.
    bool stillThere = false;
    for (const auto& c : target->Components())
      if (dynamic_cast<H*>(c.get()) == h && c->IsActiveAndEnabled()) {
        stillThere = true;
        break;
      }
    if (stillThere) Guarded("UI event handler", [h, &data] { DispatchEvent(*h, data); });
  }
  return !handlers.empty();
}

/** The nearest object from root upwards with a handler of H, or null. */
template <typename H>
GameObject* GetEventHandler(GameObject* root) {
  for (GameObject* o = root; o; o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->GetGameObject() : nullptr)
    if (CanHandleEvent<H>(o)) return o;
  return nullptr;
}

/** Sends the event to the nearest object from root upwards with a handler of H; returns that
 *  object, or null when nothing up the chain handles it. */
template <typename H>
GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data) {
  GameObject* handler = GetEventHandler<H>(root);
  if (handler) Execute<H>(handler, data);
  return handler;
}

}  // namespace ExecuteEvents

}  // namespace engine
