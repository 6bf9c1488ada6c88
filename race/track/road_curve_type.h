#pragma once
// The authored kind of a curved road piece. Nothing reads it to decide the geometry: a piece
// finds whether it bends sideways or over a crest from its own transforms.
#include <array>
#include <span>

#include "framework/serialization/json_reader.h"

namespace game {

enum class RoadCurveType { Horizontal = 0, Vertical = 1 };

inline std::span<const framework::EnumName<RoadCurveType>> EnumNames(RoadCurveType) {
  static constexpr std::array<framework::EnumName<RoadCurveType>, 2> names{{
      {RoadCurveType::Horizontal, "Horizontal"},
      {RoadCurveType::Vertical, "Vertical"},
  }};
  return names;
}

}  // namespace game
