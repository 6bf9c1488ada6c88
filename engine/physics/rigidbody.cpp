/*
 * Forces, torques and sleep changes are only recorded here, as sums and flags on the body for the
 * world's next step. Linear modes that ignore mass are scaled by it and join the force or impulse
 * sum, while their angular counterparts have sums of their own. MovePosition and MoveRotation skip
 * that queue and change the pose at once.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

void Rigidbody::OnEnable() { physics_internal::RegisterBody(*this); }
void Rigidbody::OnDisable() { physics_internal::UnregisterBody(*this); }
void Rigidbody::OnDestroy() { physics_internal::UnregisterBody(*this); }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pendingForce += force; break;
    // Uses the mass at the time of the call: acceleration 3 on mass 2 adds force 6.
    case ForceMode::Acceleration: pendingForce += force * mass; break;
    case ForceMode::Impulse: pendingImpulse += force; break;
    case ForceMode::VelocityChange: pendingImpulse += force * mass; break;
  }
  wakeRequested = true;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: pendingTorque += torque; break;
    case ForceMode::Acceleration: pendingAngularAcceleration += torque; break;
    case ForceMode::Impulse: pendingTorqueImpulse += torque; break;
    case ForceMode::VelocityChange: pendingAngularVelocityChange += torque; break;
  }
  wakeRequested = true;
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
  // Lever arm (1, 0, 0) with force (0, 1, 0) gives torque (0, 0, 1); a push through the centre
  // gives none.
  Vector3 torque = glm::cross(position - WorldCenterOfMass(), force);
  AddForce(force, mode);
  // The turning part of a mass-free change keeps the same lever arm in both cases.
  AddTorque(torque, mode);
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  Vector3 centre = WorldCenterOfMass();
  float distance = glm::length(centre - position);
  if (radius > 0 && distance > radius) return;
  // Force 100 at distance 4 of radius 10 pushes with 60. The distance is to the real position, as
  // upwardsModifier alters only the direction.
  float strength = radius > 0 ? explosionForce * (1.0f - distance / radius) : explosionForce;
  Vector3 direction = centre - (position - Vectors::Up * upwardsModifier);
  float length = glm::length(direction);
  // A body right at the centre has no direction to normalise, so it goes up.
  direction = length > 1e-6f ? direction / length : Vectors::Up;
  AddForce(direction * strength, mode);
}

void Rigidbody::Sleep() {
  // Each of Sleep and WakeUp clears the other's request, so the later call wins.
  sleepRequested = true;
  wakeRequested = false;
  sleeping = true;
  velocity = Vectors::Zero;
  angularVelocity = Vectors::Zero;
}

void Rigidbody::WakeUp() {
  wakeRequested = true;
  sleepRequested = false;
  sleeping = false;
}

Vector3 Rigidbody::WorldCenterOfMass() const {
  return GetTransform().Position() + GetTransform().Rotation() * centerOfMassOffset;
}

void Rigidbody::MovePosition(Vector3 position) {
  GetTransform().SetPosition(position);
  // The transform must be written first, because the sync reads the pose from it.
  physics_internal::SyncBody(*this);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  GetTransform().SetRotation(rotation);
  physics_internal::SyncBody(*this);
}

}  // namespace engine
