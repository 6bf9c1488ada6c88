/*
 * Holds a mesh collider's geometry, copied from a shared Mesh or handed over as triangles, and
 * describes it to the physics world. DescribeShape refreshes the copy when the mesh's id or
 * version has moved, and KeepsShape compares the same values to tell whether the last description
 * still fits. Both use a key that mixes in a number renewed by SetMesh and SetTriangles.
 */
#include "engine/physics/mesh_collider.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/render/mesh.h"

namespace engine {
namespace {
// Counts across all mesh colliders from 1, so no two calls get the same number.
std::uint64_t NextDataKey() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<Mesh> value) {
  mesh = std::move(value);
  meshId = 0;
  meshVersion = 0;
  positions.clear();
  indices.clear();
  dataKey = NextDataKey();
}

void MeshCollider::SetTriangles(std::vector<Vector3> newPositions, std::vector<std::uint32_t> newIndices) {
  // Both checks run before any member changes, so a throw leaves the old geometry in place.
  if (newIndices.size() % 3 != 0)
    throw std::invalid_argument(fmt::format("mesh collider index count {0} is not a multiple of 3", newIndices.size()));
  for (std::uint32_t index : newIndices)
    if (index >= newPositions.size())
      throw std::invalid_argument(
          fmt::format("mesh collider index {0} is outside {1} vertices", index, newPositions.size()));
  mesh.reset();
  positions = std::move(newPositions);
  indices = std::move(newIndices);
  dataKey = NextDataKey();
}

void MeshCollider::RefreshFromMesh() const {
  if (!mesh || (mesh->Id() == meshId && mesh->Version() == meshVersion)) return;
  meshId = mesh->Id();
  meshVersion = mesh->Version();
  positions = mesh->Positions();
  indices.clear();
  // Indices are appended unshifted because the submeshes share one position list.
  for (int i = 0; i < mesh->SubMeshCount(); ++i) {
    const auto& sub = mesh->Indices(i);
    indices.insert(indices.end(), sub.begin(), sub.end());
  }
}

Collider::Shape::Kind MeshCollider::KindNow() const {
  // A hull needs only vertices; a triangle mesh needs at least one whole triangle.
  if (positions.empty() || (!convex && indices.size() < 3)) return Shape::Kind::None;
  return convex ? Shape::Kind::ConvexMesh : Shape::Kind::Mesh;
}

Collider::Shape MeshCollider::DescribeShape(Vector3 lossyScale) const {
  RefreshFromMesh();
  Shape shape;
  shape.kind = KindNow();
  if (shape.kind == Shape::Kind::None) return shape;
  shape.size = lossyScale;  // the world bakes the scale into the vertices
  // The shape points into this collider's own vectors, so it must be used before they change.
  shape.positions = &positions;
  shape.indices = &indices;
  shape.meshKey = KeyNow();
  return shape;
}

bool MeshCollider::KeepsShape(const Shape& last) const {
  // An edit of the mesh shows in its version; the triangles given here, or a new mesh, in the key.
  if (mesh && (mesh->Id() != meshId || mesh->Version() != meshVersion)) return false;
  const Shape::Kind kind = KindNow();
  return kind != Shape::Kind::None && last.kind == kind && last.meshKey == KeyNow();
}

}  // namespace engine
