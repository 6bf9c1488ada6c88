#pragma once
// The soft round shadow under a car: a flat disc just above the road, dark in the middle and
// fading to nothing at its rim, drawn blended after the opaque scene. One mesh and one material
// serve every car.
namespace engine {
class GameObject;
class Transform;
class Mesh;
}  // namespace engine

#include <memory>

namespace game {

class CarShadow {
 public:
  static constexpr float HalfWidth = 1.5f;
  static constexpr float HalfLength = 2.7f;
  static constexpr float CentreAlpha = 0.45f;
  /** Lays a shadow under the car's root; the car's own object carries it from then on. */
  static engine::GameObject* AddUnder(engine::Transform& car);
  static std::shared_ptr<engine::Mesh> DiscMesh();
};

}  // namespace game
