/*
 * Describes a capsule in world units, with mirroring scales made positive.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace engine {

Collider::Shape CapsuleCollider::DescribeShape(Vector3 lossyScale) const {
  Shape shape;
  shape.kind = Shape::Kind::Capsule;
  Vector3 s = glm::abs(lossyScale);
  int axis = static_cast<int>(direction);
  // The cross-section stays round, so the larger of the two sideways scales applies to the radius.
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = std::fabs(radius) * across;
  // Height never drops below the diameter: radius 0.5 and height 2 scaled by (3, 1, 1) along Y
  // give r = 1.5 and height 3.
  shape.size = {r, std::max(std::fabs(height) * s[axis], 2.0f * r), static_cast<float>(axis)};
  return shape;
}

}  // namespace engine
