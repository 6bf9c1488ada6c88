/*
 * Keeps a collider registered with the physics world while it is enabled, and asks that world for
 * its rigidbody and bounds.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

void Collider::OnEnable() { physics_internal::RegisterCollider(*this); }
void Collider::OnDisable() { physics_internal::UnregisterCollider(*this); }
// Unregisters here as well as in OnDisable, so both paths end with the collider removed.
void Collider::OnDestroy() { physics_internal::UnregisterCollider(*this); }

Rigidbody* Collider::AttachedRigidbody() const { return physics_internal::AttachedRigidbody(*this); }

Vector3 Collider::WorldCenter() const { return GetTransform().TransformPoint(center); }

Bounds Collider::GetBounds() const {
  Bounds bounds;
  // The fallback box has no size and ignores the center offset.
  if (!physics_internal::ColliderBounds(*this, bounds)) bounds = Bounds{GetTransform().Position(), Vectors::Zero};
  return bounds;
}

}  // namespace engine
