#pragma once
// A collider shaped like a mesh. Static and kinematic mesh colliders use the triangles; on a
// dynamic rigidbody, or with convex set, the collider is the convex hull of the vertices (the
// flying parts of a broken car are convex).
#include <memory>

#include "engine/physics/collider.h"

namespace engine {

class Mesh;

class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  explicit MeshCollider(std::shared_ptr<Mesh> mesh) { SetMesh(std::move(mesh)); }

  bool convex = false;

  /** Uses the mesh's positions and the triangles of all its submeshes; follows later edits. */
  void SetMesh(std::shared_ptr<Mesh> mesh);
  const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
  /** Uses these triangles instead of a mesh (three indices per triangle, each below the vertex
   *  count); an argument error otherwise. */
  void SetTriangles(std::vector<Vector3> positions, std::vector<std::uint32_t> indices);

 protected:
  Shape DescribeShape(Vector3 lossyScale) const override;
  bool KeepsShape(const Shape& last) const override;

 private:
  void RefreshFromMesh() const;
  Shape::Kind KindNow() const;
  std::uint64_t KeyNow() const { return dataKey * 1000003u ^ (meshId << 32) ^ meshVersion; }
  std::shared_ptr<Mesh> mesh;
  // The triangles in local units; refreshed from the mesh when its version changes.
  mutable std::vector<Vector3> positions;
  mutable std::vector<std::uint32_t> indices;
  mutable std::uint64_t meshId = 0, meshVersion = 0;
  std::uint64_t dataKey = 0;
};

}  // namespace engine
