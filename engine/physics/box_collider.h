#pragma once
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 boxSize, Vector3 boxCenter = {0, 0, 0}) : size(boxSize) { center = boxCenter; }

  /** Full size of the box in local units. */
  Vector3 size{1, 1, 1};

 protected:
  Shape DescribeShape(Vector3 lossyScale) const override;
};

}  // namespace engine
