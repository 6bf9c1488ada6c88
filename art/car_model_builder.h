#pragma once
// Builds the low-poly car of a level from its style: separate body parts (so a broken car can
// throw them), wheels in front and rear lists, caterpillar bands for tracked vehicles. Blueprints
// are made once per level and shared; every Build makes new scene objects over the same meshes.
#include <map>
#include <memory>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "art/car_blueprint.h"
#include "art/car_style.h"

namespace game {

/** A car model in the scene and the objects the race and the garage need from it. */
struct CarModel {
  engine::GameObject* root = nullptr;
  /** Parent of the body parts; broken parts are put back under it. */
  engine::Transform* partsParent = nullptr;
  std::vector<engine::GameObject*> parts;
  /** One per part, disabled until the car breaks apart. */
  std::vector<engine::MeshCollider*> partColliders;
  std::vector<engine::Transform*> frontWheels;
  std::vector<engine::Transform*> rearWheels;
  std::vector<engine::MeshRenderer*> caterpillarBands;
  engine::Vector3 centerOffset{0, 0, 0};
  float width = 1;
  float length = 3;
};

class CarModelBuilder {
 public:
  explicit CarModelBuilder(CarStyleSet styles);

  const CarStyleSet& Styles() const { return styles; }
  int MaxLevel() const { return styles.MaxLevel(); }

  /** The parts of a level, made on first use; std::out_of_range for a level without a style. */
  const CarBlueprint& Blueprint(int level);
  /** Makes the parts of a style without caching (style previews, tests). */
  static CarBlueprint Describe(const CarStyle& style);

  /** Builds the car of a level as scene objects under parent (nullptr: a root object). */
  CarModel Build(int level, engine::Transform* parent);

  /** The shared material the car parts are drawn with (vertex colours, lit). */
  static std::shared_ptr<engine::Material> PaintMaterial();
  /** The material of caterpillar bands: a tread texture whose "_MainTex" offset scrolls. */
  static std::shared_ptr<engine::Material> TreadMaterial();

 private:
  CarStyleSet styles;
  std::map<int, CarBlueprint> blueprints;
};

}  // namespace game
