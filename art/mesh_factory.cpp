/*
 * Composes scenery meshes from MeshBuilder's boxes, cylinders and extrusions. Each method fills a
 * fresh local builder and returns a newly built mesh, so calls share no state and the same
 * arguments give a separate mesh each time.
 */
#include "art/mesh_factory.h"

#include <fmt/format.h>
#include <stdexcept>

#include "art/mesh_builder.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

std::shared_ptr<engine::Mesh> MeshFactory::Box(Vector3 size, Color color, std::string name) {
  MeshBuilder b;
  b.AddBox({0, 0, 0}, size, color);
  return b.Build(std::move(name));
}

std::shared_ptr<engine::Mesh> MeshFactory::Cylinder(float radius, float height, int segments, Color side, Color caps,
                                                    std::string name) {
  // The segment count is checked inside the builder, which throws before any mesh exists.
  MeshBuilder b;
  b.AddCylinderY({0, 0, 0}, radius, height, segments, side, caps);
  return b.Build(std::move(name));
}

std::shared_ptr<engine::Mesh> MeshFactory::Wedge(Vector3 size, Color slope, Color sides, std::string name) {
  MeshBuilder b;
  // Points are (z, y): low front, low back, high back. The edges are therefore the underside, the
  // upright back at +z and the slope closing the triangle, the order that the colours below
  // follow.
  const Vector2 profile[3] = {{-size.z * 0.5f, -size.y * 0.5f}, {size.z * 0.5f, -size.y * 0.5f}, {size.z * 0.5f, size.y * 0.5f}};
  const Color edges[3] = {sides, sides, slope};
  b.AddExtrusionX(profile, -size.x * 0.5f, size.x * 0.5f, sides, edges);
  return b.Build(std::move(name));
}

std::shared_ptr<engine::Mesh> MeshFactory::GarageFloor(float size, int tileCount, Color a, Color c, std::string name) {
  // Also guards the division that sets the tile size.
  if (tileCount < 1) throw std::invalid_argument(fmt::format("a floor needs at least one tile, got {0}", tileCount));
  MeshBuilder b;
  float tile = size / static_cast<float>(tileCount);
  for (int i = 0; i < tileCount; ++i)
    for (int j = 0; j < tileCount; ++j) {
      // The half tile moves from a tile's edge to its centre: a floor of size 6 with 3 tiles has
      // centres at -2, 0 and 2.
      float x = -size * 0.5f + tile * (static_cast<float>(i) + 0.5f);
      float z = -size * 0.5f + tile * (static_cast<float>(j) + 0.5f);
      Color color = (i + j) % 2 == 0 ? a : c;
      // A slab 0.1 thick centred at -0.05 has its top exactly at y = 0. The sides are shaded to
      // 80% of the tile's colour.
      b.AddBox({x, -0.05f, z}, {tile, 0.1f, tile}, color * Color(0.8f, 0.8f, 0.8f, 1), color);
    }
  return b.Build(std::move(name));
}

std::shared_ptr<engine::Mesh> MeshFactory::Podium(float radius, float height, Color top, Color rim, std::string name) {
  MeshBuilder b;
  // Two steps: a wide dark base and the lit turntable the car stands on.
  b.AddCylinderY({0, height * 0.25f, 0}, radius * 1.08f, height * 0.5f, 24, rim * Color(0.7f, 0.7f, 0.7f, 1), rim);
  // Each step is half the height: at height 0.4 the base fills 0 to 0.2 and this one 0.2 to 0.4.
  // The base is 8% wider, so a ring of its rim-coloured top stays visible.
  b.AddCylinderY({0, height * 0.75f, 0}, radius, height * 0.5f, 24, rim, top);
  return b.Build(std::move(name));
}

}  // namespace game
