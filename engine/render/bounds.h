#pragma once
// An axis-aligned box given by its centre and half size, as meshes and culling use it.
#include <algorithm>

#include "engine/math/types.h"

namespace engine {

struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0f; }
  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  bool Contains(Vector3 p) const {
    Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  /** Grows the box to hold p. */
  void Encapsulate(Vector3 p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
  bool operator==(const Bounds&) const = default;
};

}  // namespace engine
