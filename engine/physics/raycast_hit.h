#pragma once
#include "engine/math/types.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/** What a ray or cast hit. The normal faces back toward the ray's origin. */
struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;   // the collider's attached rigidbody, if any
  Transform* transform = nullptr;   // the rigidbody's transform, else the collider's
  int triangleIndex = -1;           // for mesh colliders
};

}  // namespace engine
