/*
 * Builds flat-shaded geometry in parallel arrays: positions, normals, colors and uvs hold one
 * entry per vertex, and indices refers to them in threes. Boxes and extrusions are broken into
 * polygons for AddFace, and cylinders are extrusions of a ring, so winding and normals for all of
 * them are settled in that one method. Callers pass a rough outward direction instead of ordering
 * points carefully. Append joins builders by shifting indices, and Build hands the arrays to a
 * mesh.
 */
#include "art/mesh_builder.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <stdexcept>

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {
/** The point of a profile coordinate (u, v) at depth d along an axis: x takes profile (z, y),
 *  z takes profile (x, y), y takes profile (x, z). */
Vector3 ProfilePoint(int axis, Vector2 p, float d) {
  // The axis number is also the component index of the vector: 0 is x, 1 is y and anything else is
  // z. For axis 0 the profile's first coordinate becomes z and its second y.
  switch (axis) {
    case 0: return {d, p.y, p.x};
    case 1: return {p.x, d, p.y};
    default: return {p.x, p.y, d};
  }
}
Vector3 AxisVector(int axis) {
  Vector3 v{0, 0, 0};
  v[axis] = 1;
  return v;
}
}  // namespace

void MeshBuilder::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 outward) {
  // The cross product's direction follows the winding and its length is twice the triangle's area,
  // so one value serves the degenerate test, the facing test and the normal.
  Vector3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  if (len < 1e-10f) return;  // degenerate: nothing to see
  // Only the sign counts, so outward need not be unit length or exactly perpendicular. Swapping
  // two corners reverses the winding, and the normal is negated to match.
  if (glm::dot(n, outward) < 0) {
    std::swap(b, c);
    n = -n;
  }
  n /= len;
  // Taken before the pushes, so it is the index of the first new vertex.
  auto base = static_cast<std::uint32_t>(positions.size());
  for (const Vector3& p : {a, b, c}) {
    positions.push_back(p);
    normals.push_back(n);
    colors.push_back(color);
    uvs.push_back({0, 0});
  }
  indices.insert(indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::AddFace(std::span<const Vector3> polygon, Color color, Vector3 outward, std::span<const Vector2> faceUvs) {
  // Both checks come before anything is stored, so a refused face leaves the builder as it was.
  if (polygon.size() < 3) throw std::invalid_argument(fmt::format("a face needs 3 points, got {0}", polygon.size()));
  if (!faceUvs.empty() && faceUvs.size() != polygon.size())
    throw std::invalid_argument(fmt::format("{0} uvs for a face of {1} points", faceUvs.size(), polygon.size()));
  // Summing the cross products of the whole fan gives the polygon's normal even when its first
  // three points lie on one line, where a single product would be zero.
  Vector3 n{0, 0, 0};
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
    n += glm::cross(polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
  float len = glm::length(n);
  // A face without area is dropped silently, and this also keeps the division below away from
  // zero.
  if (len < 1e-10f) return;
  bool flip = glm::dot(n, outward) < 0;
  n = (flip ? -n : n) / len;
  auto base = static_cast<std::uint32_t>(positions.size());
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    positions.push_back(polygon[i]);
    normals.push_back(n);
    colors.push_back(color);
    uvs.push_back(faceUvs.empty() ? Vector2{0, 0} : faceUvs[i]);
  }
  // Vertices stay in the given order so the uvs still match; a flip only changes the index order.
  // Four points at base 8 give (8, 9, 10) and (8, 10, 11), or (8, 10, 9) and (8, 11, 10) when
  // flipped.
  for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i) {
    if (flip)
      indices.insert(indices.end(), {base, base + i + 1, base + i});
    else
      indices.insert(indices.end(), {base, base + i, base + i + 1});
  }
}

void MeshBuilder::AddBox(Vector3 center, Vector3 size, Color color) { AddBox(center, size, color, color); }

void MeshBuilder::AddBox(Vector3 center, Vector3 size, Color sides, Color top) {
  Vector3 h = size * 0.5f;
  for (int axis = 0; axis < 3; ++axis)
    for (int sign : {-1, 1}) {
      // The two other axes span the face: for axis 1 (y), u is 2 (z) and v is 0 (x).
      int u = (axis + 1) % 3, v = (axis + 2) % 3;
      Vector3 n = AxisVector(axis) * static_cast<float>(sign);
      Vector3 quad[4];
      // Signs that walk round the rectangle corner by corner, as AddFace needs its points in
      // order. The same walk serves both signs, because AddFace turns the winding by n.
      const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        Vector3 p = center;
        p[axis] += h[axis] * static_cast<float>(sign);
        p[u] += h[u] * su[k];
        p[v] += h[v] * sv[k];
        quad[k] = p;
      }
      AddFace(quad, axis == 1 && sign > 0 ? top : sides, n);
    }
}

// Makes two caps and one quad per profile edge. The profile may run either way round but must be
// convex, and from must be below to, since the caps take their facing from the axis direction
// alone.
void MeshBuilder::AddExtrusion(std::span<const Vector2> profile, int axis, float from, float to, Color capColor,
                               std::span<const Color> sideColors) {
  if (profile.size() < 3) throw std::invalid_argument("an extrusion profile needs 3 points");
  if (!sideColors.empty() && sideColors.size() != profile.size())
    throw std::invalid_argument(
        fmt::format("{0} side colours for a profile of {1} edges", sideColors.size(), profile.size()));
  // The average of the corners lies inside a convex profile, which gives a point within the solid
  // to measure outward from.
  Vector2 centroid{0, 0};
  for (Vector2 p : profile) centroid += p;
  centroid /= static_cast<float>(profile.size());
  float mid = (from + to) * 0.5f;
  Vector3 middle = ProfilePoint(axis, centroid, mid);
  std::vector<Vector3> capA, capB;
  for (Vector2 p : profile) {
    capA.push_back(ProfilePoint(axis, p, from));
    capB.push_back(ProfilePoint(axis, p, to));
  }
  AddFace(capA, capColor, -AxisVector(axis));
  AddFace(capB, capColor, AxisVector(axis));
  for (std::size_t i = 0; i < profile.size(); ++i) {
    // The last edge wraps back to point 0, so a profile of n points has n sides and sideColors[n -
    // 1] belongs to the closing one.
    std::size_t j = (i + 1) % profile.size();
    Vector3 quad[4] = {capA[i], capA[j], capB[j], capB[i]};
    Vector3 faceMid = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
    // The line from the solid's middle to the face's middle points outward for a convex shape,
    // whichever way the profile was listed.
    AddFace(quad, sideColors.empty() ? capColor : sideColors[i], faceMid - middle);
  }
}

void MeshBuilder::AddExtrusionX(std::span<const Vector2> profileZY, float xMin, float xMax, Color capColor,
                                std::span<const Color> sideColors) {
  AddExtrusion(profileZY, 0, xMin, xMax, capColor, sideColors);
}

void MeshBuilder::AddExtrusionZ(std::span<const Vector2> profileXY, float zMin, float zMax, Color capColor,
                                std::span<const Color> sideColors) {
  AddExtrusion(profileXY, 2, zMin, zMax, capColor, sideColors);
}

void MeshBuilder::AddCylinder(Vector3 center, int axis, float radius, float length, int segments, Color side,
                              Color caps) {
  if (segments < 3) throw std::invalid_argument(fmt::format("a cylinder needs 3 segments, got {0}", segments));
  std::vector<Vector2> ring;
  for (int i = 0; i < segments; ++i) {
    // The half step puts a flat side, not a corner, at angle 0; with 8 segments the first corner
    // is at 22.5 degrees. Corners lie on the radius, so the middles of the flats are slightly
    // nearer the axis, at about 0.92 of it for 8 segments.
    float a = (static_cast<float>(i) + 0.5f) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    ring.push_back({std::cos(a) * radius, std::sin(a) * radius});
  }
  MeshBuilder local;
  std::vector<Color> sides(ring.size(), side);
  local.AddExtrusion(ring, axis, -length * 0.5f, length * 0.5f, caps, sides);
  // Profile coordinates are relative to the axis, so move the whole cylinder to its centre.
  Append(local, center);
}

void MeshBuilder::AddCylinderX(Vector3 center, float radius, float width, int segments, Color side, Color caps) {
  AddCylinder(center, 0, radius, width, segments, side, caps);
}
void MeshBuilder::AddCylinderZ(Vector3 center, float radius, float length, int segments, Color side, Color caps) {
  AddCylinder(center, 2, radius, length, segments, side, caps);
}
void MeshBuilder::AddCylinderY(Vector3 center, float radius, float height, int segments, Color side, Color caps) {
  AddCylinder(center, 1, radius, height, segments, side, caps);
}

void MeshBuilder::Append(const MeshBuilder& other, Vector3 offset) {
  // Taken before the copy: the other builder's index 0 becomes base here. Normals are copied
  // unchanged because a pure shift does not turn them.
  auto base = static_cast<std::uint32_t>(positions.size());
  for (const Vector3& p : other.positions) positions.push_back(p + offset);
  normals.insert(normals.end(), other.normals.begin(), other.normals.end());
  colors.insert(colors.end(), other.colors.begin(), other.colors.end());
  uvs.insert(uvs.end(), other.uvs.begin(), other.uvs.end());
  for (std::uint32_t i : other.indices) indices.push_back(base + i);
}

engine::Bounds MeshBuilder::GetBounds() const {
  // There is no first point to start from, so an empty builder gives default bounds.
  if (positions.empty()) return {};
  Vector3 lo = positions[0], hi = positions[0];
  for (const Vector3& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return engine::Bounds::FromMinMax(lo, hi);
}

// Leaves the builder untouched, so more faces can be added and another mesh built afterwards.
std::shared_ptr<engine::Mesh> MeshBuilder::Build(std::string name) const {
  auto mesh = std::make_shared<engine::Mesh>(std::move(name));
  mesh->SetPositions(positions);
  mesh->SetNormals(normals);
  mesh->SetColors(colors);
  mesh->SetUvs(uvs);
  mesh->SetIndices(indices);
  return mesh;
}

}  // namespace game
