#pragma once
// Collects flat-shaded, vertex-coloured faces into one mesh. Every face gets its own vertices, so
// a low-poly car keeps hard edges and each face can carry its own colour (paint, glass, chrome).
// Faces are wound so that cross(b - a, c - a) points out of the solid, the engine's front face.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/bounds.h"
#include "engine/render/mesh.h"

namespace game {

class MeshBuilder {
 public:
  /** One triangle; it is turned round when its winding faces away from outward. */
  void AddTriangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color color,
                   engine::Vector3 outward);
  /** A convex polygon (3+ points, in order around it) facing outward, as a triangle fan. */
  void AddFace(std::span<const engine::Vector3> polygon, engine::Color color, engine::Vector3 outward,
               std::span<const engine::Vector2> uvs = {});
  /** An axis-aligned box. */
  void AddBox(engine::Vector3 center, engine::Vector3 size, engine::Color color);
  /** A box whose top face has its own colour (roofs, bonnets with a stripe colour). */
  void AddBox(engine::Vector3 center, engine::Vector3 size, engine::Color sides, engine::Color top);
  /** A convex profile in the (z, y) plane pushed along x from xMin to xMax: bonnets, cabins and
   *  wedges seen from the side. sideColors gives one colour per profile edge (edge i runs from
   *  point i to i + 1), or is empty to use capColor everywhere. */
  void AddExtrusionX(std::span<const engine::Vector2> profileZY, float xMin, float xMax, engine::Color capColor,
                     std::span<const engine::Color> sideColors = {});
  /** A convex profile in the (x, y) plane pushed along z: chassis cross-sections. */
  void AddExtrusionZ(std::span<const engine::Vector2> profileXY, float zMin, float zMax, engine::Color capColor,
                     std::span<const engine::Color> sideColors = {});
  /** A cylinder around the x axis (wheels, exhausts lie along z with AddCylinderZ). */
  void AddCylinderX(engine::Vector3 center, float radius, float width, int segments, engine::Color side,
                    engine::Color caps);
  void AddCylinderZ(engine::Vector3 center, float radius, float length, int segments, engine::Color side,
                    engine::Color caps);
  void AddCylinderY(engine::Vector3 center, float radius, float height, int segments, engine::Color side,
                    engine::Color caps);

  /** Adds another builder's faces moved by offset. */
  void Append(const MeshBuilder& other, engine::Vector3 offset = {0, 0, 0});

  bool Empty() const { return positions.empty(); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  engine::Bounds GetBounds() const;
  const std::vector<engine::Vector3>& Positions() const { return positions; }
  const std::vector<engine::Color>& Colors() const { return colors; }

  /** A mesh with positions, flat normals, colours, uvs and one submesh. */
  std::shared_ptr<engine::Mesh> Build(std::string name) const;

 private:
  void AddExtrusion(std::span<const engine::Vector2> profile, int axis, float from, float to, engine::Color capColor,
                    std::span<const engine::Color> sideColors);
  void AddCylinder(engine::Vector3 center, int axis, float radius, float length, int segments, engine::Color side,
                   engine::Color caps);

  std::vector<engine::Vector3> positions;
  std::vector<engine::Vector3> normals;
  std::vector<engine::Color> colors;
  std::vector<engine::Vector2> uvs;
  std::vector<std::uint32_t> indices;
};

}  // namespace game
