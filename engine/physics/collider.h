#pragma once
// Colliders give a scene object a shape for physics queries, triggers and rigidbodies. A collider
// is in the physics world while it is enabled and its object active; its layer is the object's
// layer. Plain fields may be changed at any time: the world picks changes up at its next full
// sync (each simulation step, Physics::SyncTransforms(), GetBounds()); a query sees them earlier
// once the collider's transform or a parent has moved.
#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  /** A trigger reports overlaps through ITriggerHandler and never pushes bodies. */
  bool isTrigger = false;
  /** Offset of the shape in the object's local space. */
  Vector3 center{0, 0, 0};

  /** The rigidbody this collider moves with: the nearest one on its object or a parent. */
  Rigidbody* AttachedRigidbody() const;
  /** World-space box around the shape (at the object's position when not in the world). */
  Bounds GetBounds() const;
  /** World position of the shape's centre. */
  Vector3 WorldCenter() const;

 protected:
  /** The shape in world units, scale applied; the world compares it to notice changes. */
  struct Shape {
    enum class Kind { None, Box, Sphere, Capsule, Mesh, ConvexMesh } kind = Kind::None;
    Vector3 size{0, 0, 0};  // box: full size; sphere: x = radius; capsule: x radius, y height, z axis
    const std::vector<Vector3>* positions = nullptr;
    const std::vector<std::uint32_t>* indices = nullptr;
    std::uint64_t meshKey = 0;  // changes whenever the mesh data changes
    bool operator==(const Shape& other) const {
      return kind == other.kind && size == other.size && meshKey == other.meshKey;
    }
  };
  virtual Shape DescribeShape(Vector3 lossyScale) const = 0;
  /** True when DescribeShape, at the scale last described, would answer `last` again: lets the
   *  world skip describing a shape that cannot have changed. Colliders made of a few plain
   *  fields say false and have their description compared. */
  virtual bool KeepsShape(const Shape& /*last*/) const { return false; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
};

}  // namespace engine
