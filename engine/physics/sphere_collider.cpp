/*
 * Describes the collider as a sphere whose size.x holds the scaled radius.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::Shape SphereCollider::DescribeShape(Vector3 lossyScale) const {
  Shape shape;
  shape.kind = Shape::Kind::Sphere;
  Vector3 s = glm::abs(lossyScale);
  // Radius 0.5 at scale (1, -3, 2) gives 1.5.
  shape.size.x = std::fabs(radius) * std::max({s.x, s.y, s.z});
  return shape;
}

}  // namespace engine
