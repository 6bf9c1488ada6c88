#pragma once
// A rigidbody moves its object by physics: it collides with the colliders on its object and its
// children (those without a nearer rigidbody of their own). A kinematic body is moved by its
// transform and only pushes others. Plain fields may be set at any time; the world applies them
// at the next step, and writes velocity, angularVelocity and the pose back after each step.
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

enum class ForceMode {
  Force,           // newtons, applied over the next step
  Acceleration,    // like Force, ignoring mass
  Impulse,         // newton-seconds, at once
  VelocityChange,  // like Impulse, ignoring mass
};

enum RigidbodyConstraints : unsigned {
  RigidbodyConstraintsNone = 0,
  FreezePositionX = 1u << 1,
  FreezePositionY = 1u << 2,
  FreezePositionZ = 1u << 3,
  FreezeRotationX = 1u << 4,
  FreezeRotationY = 1u << 5,
  FreezeRotationZ = 1u << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

enum class RigidbodyInterpolation { None, Interpolate };

class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  /** Linear and angular drag: the velocity shrinks by 1 / (1 + drag * dt) each step. */
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  unsigned constraints = RigidbodyConstraintsNone;
  /** Interpolate shows the pose between the last two steps, for smooth motion between frames. */
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  Vector3 velocity{0, 0, 0};
  /** Radians per second about world axes. */
  Vector3 angularVelocity{0, 0, 0};

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /** Torque about world axes through the centre of mass. */
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /** A force applied at a world point, which also turns the body. */
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  /** Pushes the body away from position with explosionForce, fading to 0 at radius (no fade for
   *  radius 0); upwardsModifier lowers the apparent centre so the push also lifts. */
  void AddExplosionForce(float explosionForce, Vector3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  /** Stops simulating the body until something wakes it; its velocities become zero. */
  void Sleep();
  void WakeUp();
  bool IsSleeping() const { return sleeping; }
  /** The centre of mass in world space, as of the last step or sync. */
  Vector3 WorldCenterOfMass() const;
  /** Moves the body to a pose at once (a teleport; the transform follows). */
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  // What the next step applies, gathered from AddForce and friends.
  Vector3 pendingForce{0, 0, 0};
  Vector3 pendingImpulse{0, 0, 0};
  Vector3 pendingTorque{0, 0, 0};
  Vector3 pendingTorqueImpulse{0, 0, 0};
  Vector3 pendingAngularAcceleration{0, 0, 0};
  Vector3 pendingAngularVelocityChange{0, 0, 0};
  bool sleepRequested = false;
  bool wakeRequested = false;
  bool sleeping = false;
  Vector3 centerOfMassOffset{0, 0, 0};  // in the object's rotated frame, set by the world
};

}  // namespace engine
