#pragma once
// The pieces of one car level before they become scene objects: each part's mesh (built around
// the part's own origin, so a thrown part spins about its middle) and where it sits on the car.
// The scene builder, the icon renderer and the model templates all read the same blueprint.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/mesh.h"

namespace game {

enum class CarPartRole {
  /** A body part that flies off when the car is broken. */
  Part,
  FrontWheel,
  RearWheel,
  /** A caterpillar band; its uvs run along the band so a scrolling texture moves the tread. */
  Track,
};

struct CarPartBlueprint {
  std::string name;
  CarPartRole role = CarPartRole::Part;
  /** Relative to the model root: x right, y up from the ground, z forward. */
  engine::Vector3 localPosition{0, 0, 0};
  std::shared_ptr<engine::Mesh> mesh;
};

struct CarBlueprint {
  int level = 0;
  std::vector<CarPartBlueprint> parts;
  /** Centre of the car's box in model space. */
  engine::Vector3 centerOffset{0, 0, 0};
  float width = 1;
  float length = 3;
  float height = 1;

  int CountRole(CarPartRole role) const {
    int n = 0;
    for (const auto& p : parts) n += p.role == role ? 1 : 0;
    return n;
  }
  /** The name meshes of this level are known by: "CarMesh/<level>/<part>". */
  static std::string MeshName(int level, const std::string& part) {
    return "CarMesh/" + std::to_string(level) + "/" + part;
  }
};

}  // namespace game
