#pragma once
// The kinds of unit a generated track is made of.

namespace game {

enum class RoadUnitType { Straight = 0, HorizontalCurve = 1, VerticalCurve = 2 };

}  // namespace game
