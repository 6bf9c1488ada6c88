#pragma once
// Region flags for the name billboards, drawn from "Art/Flags.json": each flag is a list of
// simple layers (stripes, crosses, discs, stars...) in coordinates from the flag's top-left
// corner, x across the width and y down the height, sizes as shares of the height.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/texture.h"
#include "framework/serialization/json_reader.h"

namespace game {

enum class FlagLayerType { Rect, HStripes, VStripes, Cross, Saltire, Disc, Ring, Star, Sector, Diamond, Dots };
std::span<const framework::EnumName<FlagLayerType>> EnumNames(FlagLayerType);

struct FlagLayer {
  FlagLayerType type = FlagLayerType::Rect;
  engine::Color color{1, 1, 1, 1};
  std::vector<engine::Color> colors;
  std::vector<float> weights;
  /** x, y, width, height; the whole flag by default. */
  engine::Vector4 area{0, 0, 1, 1};
  engine::Vector2 center{0.5f, 0.5f};
  float width = 0.2f;
  float radius = 0.3f;
  /** Star inner radius; 0 takes 0.4 of the radius. */
  float inner = 0;
  int points = 5;
  float rotation = 0;
  float from = 0;
  float to = 360;
  engine::Vector2 inset{0.1f, 0.1f};
  int rows = 1;
  int cols = 1;

  void Read(framework::JsonFieldReader& reader);
};

struct FlagDesign {
  std::string code;
  std::vector<FlagLayer> layers;
  void Read(framework::JsonFieldReader& reader);
};

class FlagPainter {
 public:
  static constexpr int Width = 96;
  static constexpr int Height = 64;

  /** Parses the flags file; bad fields, a duplicate code or a stripe list without colours are
   *  std::invalid_argument naming the file. */
  static std::vector<FlagDesign> Parse(std::span<const std::uint8_t> bytes, const std::string& file);
  /** The flag as a Width x Height texture with rounded corners. */
  static std::shared_ptr<engine::Texture> Paint(const FlagDesign& flag);
};

}  // namespace game
