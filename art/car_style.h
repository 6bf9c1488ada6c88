#pragma once
// How one car level looks, as authored in "Art/CarStyles.json": its body shape, colours, size,
// wheels and the extras that make higher levels look more impressive.
#include <span>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "framework/serialization/json_reader.h"

namespace game {

enum class CarBodyShape { Hatchback, Sedan, Pickup, Sports, Truck, Tracked, Futuristic };
enum class CarSpoiler { None, Lip, Wing, BigWing };
enum class CarRoof { Plain, Rack, LightBar, Scoop, Fin };
enum class CarStripes { None, Center, Twin, Side };

std::span<const framework::EnumName<CarBodyShape>> EnumNames(CarBodyShape);
std::span<const framework::EnumName<CarSpoiler>> EnumNames(CarSpoiler);
std::span<const framework::EnumName<CarRoof>> EnumNames(CarRoof);
std::span<const framework::EnumName<CarStripes>> EnumNames(CarStripes);

struct CarPalette {
  std::string name;
  engine::Color paint{1, 1, 1, 1};
  /** Stripes, spoiler and roof extras. */
  engine::Color accent{0, 0, 0, 1};
  /** Bumpers, skirts, tyres' sidewalls. */
  engine::Color trim{0.15f, 0.15f, 0.17f, 1};
  engine::Color glass{0.1f, 0.14f, 0.22f, 1};
  engine::Color rim{0.85f, 0.86f, 0.9f, 1};

  void Read(framework::JsonFieldReader& reader);
};

struct CarStyle {
  int level = 0;
  CarBodyShape shape = CarBodyShape::Hatchback;
  std::string paletteName;
  CarPalette palette;
  /** Scales the shape's base dimensions; higher levels are bigger. */
  float size = 1;
  CarSpoiler spoiler = CarSpoiler::None;
  CarRoof roof = CarRoof::Plain;
  CarStripes stripes = CarStripes::None;
  /** 4 or more, even; trucks carry a third axle, tracked vehicles their road wheels. */
  int wheelCount = 4;
  float wheelRadius = 0.32f;
  float wheelWidth = 0.24f;
  int exhausts = 0;
  bool sideSkirts = false;
  bool bullBar = false;
  /** Glowing accent lines (futuristic cars). */
  bool glow = false;

  void Read(framework::JsonFieldReader& reader);
};

class CarStyleSet {
 public:
  /** Parses the styles file; a bad field, an unknown palette, levels that are not 1, 2, 3, ...
   *  or impossible wheels are std::invalid_argument naming the file. */
  static CarStyleSet Parse(std::span<const std::uint8_t> bytes, const std::string& file);

  /** The style of a level; std::out_of_range for a level that has none. */
  const CarStyle& ForLevel(int level) const;
  bool HasLevel(int level) const { return level >= 1 && level <= MaxLevel(); }
  int MaxLevel() const { return static_cast<int>(levels.size()); }
  const std::vector<CarStyle>& Levels() const { return levels; }

 private:
  std::vector<CarStyle> levels;
};

}  // namespace game
