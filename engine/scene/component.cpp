/*
 * Turns the enabled flag and the owner's state into paired OnEnable and OnDisable calls. The live
 * flag remembers which of the two ran last, so refreshing without a change calls nothing.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

Transform& Component::GetTransform() const { return owner->GetTransform(); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  // Touched on both sides of the callbacks: before, so they do not use stale cached searches, and
  // after, so what they cached meanwhile expires.
  GameObject::TouchHierarchy();
  RefreshLive();
  GameObject::TouchHierarchy();
}

bool Component::IsActiveAndEnabled() const {
  return owner && enabled && !owner->IsDestroyed() && owner->ActiveInHierarchy();
}

void Component::RefreshLive() {
  bool shouldBeLive = IsActiveAndEnabled();
  if (shouldBeLive == live) return;
  // Set before the callback, so a component that disables itself inside OnEnable is seen as live
  // and gets its OnDisable.
  live = shouldBeLive;
  if (live)
    Guarded("OnEnable", [this] { OnEnable(); });
  else
    Guarded("OnDisable", [this] { OnDisable(); });
}

}  // namespace engine
