#pragma once
// Internal to the physics folder: how components tell the Bullet world about themselves.
// No Bullet types here; the world lives in physics.cpp.
#include "engine/render/bounds.h"

namespace engine {
class Collider;
class Rigidbody;

namespace physics_internal {
void RegisterCollider(Collider& collider);
void UnregisterCollider(Collider& collider);
void RegisterBody(Rigidbody& body);
void UnregisterBody(Rigidbody& body);
/** Teleports a body to its transform's pose now. */
void SyncBody(Rigidbody& body);
Rigidbody* AttachedRigidbody(const Collider& collider);
/** The shape's world box, or false when the collider is not in the world. */
bool ColliderBounds(const Collider& collider, Bounds& bounds);
}  // namespace physics_internal
}  // namespace engine
