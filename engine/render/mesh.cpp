/*
 * Builds and checks the data of a mesh: vertex streams, triangle lists and bounds. Positions come
 * first, because the other streams are checked against their count and indices against their
 * range. Changes to streams or submeshes raise the version, which tells the renderer to upload
 * again.
 */
#include "engine/render/mesh.h"

#include <atomic>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

std::uint64_t Mesh::NextId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

void Mesh::CheckStream(std::size_t size, const char* what) const {
  // Size 0 passes for any mesh, so a stream can be removed by setting an empty one.
  if (size != 0 && size != positions.size())
    throw std::invalid_argument(
        fmt::format("mesh {0}: {1} {2} for {3} vertices", name, size, what, positions.size()));
}

void Mesh::SetPositions(std::vector<Vector3> values) {
  positions = std::move(values);
  // Compared after the move, against the new count: going from 4 to 6 vertices drops 4 normals,
  // while moving the same 4 vertices keeps them until RecalculateNormals runs.
  if (normals.size() != positions.size()) normals.clear();
  if (colors.size() != positions.size()) colors.clear();
  if (uvs.size() != positions.size()) uvs.clear();
  RecalculateBounds();
  ++version;
}

void Mesh::SetNormals(std::vector<Vector3> values) {
  CheckStream(values.size(), "normals");
  normals = std::move(values);
  ++version;
}

void Mesh::SetColors(std::vector<Color> values) {
  CheckStream(values.size(), "colours");
  colors = std::move(values);
  ++version;
}

void Mesh::SetUvs(std::vector<Vector2> values) {
  CheckStream(values.size(), "uvs");
  uvs = std::move(values);
  ++version;
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices, int submesh) {
  if (submesh < 0) throw std::out_of_range(fmt::format("mesh {0}: submesh {1}", name, submesh));
  if (indices.size() % 3 != 0)
    throw std::invalid_argument(fmt::format("mesh {0}: {1} indices do not make whole triangles", name, indices.size()));
  // All checks come before the resize, so a rejected list leaves the mesh and its version
  // untouched.
  for (std::uint32_t i : indices)
    if (i >= positions.size())
      throw std::out_of_range(fmt::format("mesh {0}: index {1} for {2} vertices", name, i, positions.size()));
  if (submesh >= SubMeshCount()) submeshes.resize(static_cast<std::size_t>(submesh) + 1);
  submeshes[static_cast<std::size_t>(submesh)] = std::move(indices);
  ++version;
}

const std::vector<std::uint32_t>& Mesh::Indices(int submesh) const {
  static const std::vector<std::uint32_t> none;
  // A mesh without submeshes reads as having an empty submesh 0; any other missing submesh throws.
  if (submesh == 0 && submeshes.empty()) return none;
  if (submesh < 0 || submesh >= SubMeshCount())
    throw std::out_of_range(fmt::format("mesh {0}: submesh {1} of {2}", name, submesh, SubMeshCount()));
  return submeshes[static_cast<std::size_t>(submesh)];
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) throw std::invalid_argument(fmt::format("mesh {0}: submesh count {1}", name, count));
  submeshes.resize(static_cast<std::size_t>(count));
  ++version;
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(positions.size(), Vector3{0, 0, 0});
  for (const auto& tris : submeshes)
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
      Vector3 a = positions[tris[t]], b = positions[tris[t + 1]], c = positions[tris[t + 2]];
      // With left-handed axes a clockwise triangle seen from the front has its normal along
      // cross(b - a, c - a), the same formula glm uses for right-handed counter-clockwise ones.
      Vector3 n = glm::cross(b - a, c - a);
      // The cross product is left unnormalised: its length is twice the triangle's area, so larger
      // triangles weigh more in a shared vertex's sum.
      sums[tris[t]] += n;
      sums[tris[t + 1]] += n;
      sums[tris[t + 2]] += n;
    }
  for (auto& n : sums) {
    float len = glm::length(n);
    // Vertices in no triangle, or whose normals cancel out, have no direction to normalise; they
    // get straight up instead of a division by zero.
    n = len > 1e-12f ? n / len : Vector3{0, 1, 0};
  }
  normals = std::move(sums);
  ++version;
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = Bounds{};
    return;
  }
  // Starting from the first vertex rather than zero keeps the origin out of the box unless the
  // mesh reaches it.
  Vector3 lo = positions[0], hi = positions[0];
  for (const auto& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  colors.clear();
  uvs.clear();
  submeshes.clear();
  bounds = Bounds{};
  ++version;
}

}  // namespace engine
