#pragma once
// The generated art the game looks up by name: car models and their icons per level, meshes and
// materials named in templates ("CarMesh/7/Body", "Art/CarPaint"). Car pieces are made on first
// request and kept, so a level that is never shown costs nothing.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "art/car_model_builder.h"

namespace game {

class ArtLibrary {
 public:
  static ArtLibrary& Get();

  /** Uses these car styles from now on; forgets the cars and icons made from earlier ones. */
  void SetCarStyles(CarStyleSet styles);
  /** The car builder, or nullptr before styles were set. */
  CarModelBuilder* Cars() { return cars ? &*cars : nullptr; }

  /** The model and icon name of a level: "Car07". */
  static std::string CarModelName(int level);
  /** The garage icon of a level, rendered on first use and registered in the sprite registry as
   *  "Car/<level>" and "Car/Car<level, two digits>"; nullptr for a level without a style. */
  std::shared_ptr<engine::Sprite> CarIcon(int level);

  void RegisterMesh(const std::string& name, std::shared_ptr<engine::Mesh> mesh);
  /** A registered mesh or a car part "CarMesh/<level>/<part>"; nullptr when unknown. */
  std::shared_ptr<engine::Mesh> FindMesh(const std::string& name);
  void RegisterMaterial(const std::string& name, std::shared_ptr<engine::Material> material);
  std::shared_ptr<engine::Material> FindMaterial(const std::string& name) const;

  /** Forgets everything (tests, shutdown). */
  void Clear();

 private:
  ArtLibrary() = default;
  std::optional<CarModelBuilder> cars;
  std::map<int, std::shared_ptr<engine::Sprite>> icons;
  std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> meshes;
  std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials;
};

}  // namespace game
