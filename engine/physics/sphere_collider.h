#pragma once
#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float sphereRadius) : radius(sphereRadius) {}

  /** Radius in local units; the largest axis of the object's scale applies. */
  float radius = 0.5f;

 protected:
  Shape DescribeShape(Vector3 lossyScale) const override;
};

}  // namespace engine
