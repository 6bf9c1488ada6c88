/*
 * Describes a box by its scaled size, made non-negative so mirrored objects keep a valid shape.
 */
#include "engine/physics/box_collider.h"

namespace engine {

Collider::Shape BoxCollider::DescribeShape(Vector3 lossyScale) const {
  Shape shape;
  shape.kind = Shape::Kind::Box;
  shape.size = glm::abs(size * lossyScale);
  return shape;
}

}  // namespace engine
