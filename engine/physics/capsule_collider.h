#pragma once
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  float radius = 0.5f;
  /** Full height including both caps; never less than the diameter. */
  float height = 2.0f;
  Axis direction = Axis::Y;

 protected:
  Shape DescribeShape(Vector3 lossyScale) const override;
};

}  // namespace engine
