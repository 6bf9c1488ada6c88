#pragma once
// Ready-made low-poly meshes for scenery and road pieces: boxes, cylinders, wedges (ramps), the
// garage floor and the podium the showcased car stands on. All are flat shaded with one colour
// per face group and built around their own centre (the floor and podium stand on y = 0).
#include <memory>
#include <string>

#include "engine/math/types.h"
#include "engine/render/mesh.h"

namespace game {

class MeshFactory {
 public:
  static std::shared_ptr<engine::Mesh> Box(engine::Vector3 size, engine::Color color, std::string name = "Box");
  /** A cylinder standing along y. segments below 3 is an argument error. */
  static std::shared_ptr<engine::Mesh> Cylinder(float radius, float height, int segments, engine::Color side,
                                                engine::Color caps, std::string name = "Cylinder");
  /** A ramp: full height at +z, zero at -z, size.x wide. */
  static std::shared_ptr<engine::Mesh> Wedge(engine::Vector3 size, engine::Color slope, engine::Color sides,
                                             std::string name = "Wedge");
  /** A square of tiles in two colours, tileCount per side, its top at y = 0. */
  static std::shared_ptr<engine::Mesh> GarageFloor(float size, int tileCount, engine::Color a, engine::Color b,
                                                   std::string name = "GarageFloor");
  /** A round stepped podium, its top at y = height. */
  static std::shared_ptr<engine::Mesh> Podium(float radius, float height, engine::Color top, engine::Color rim,
                                              std::string name = "Podium");
};

}  // namespace game
