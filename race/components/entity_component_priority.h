#pragma once
// Update order within one entity: lower values run first, so the road is found before the
// road-bound lifetime is checked, before the car moves, before everything else.

namespace game {

struct EntityComponentPriority {
  static constexpr int RoadDetector = 80;
  static constexpr int BindLifeTimeToRoad = 90;
  static constexpr int CarLogicMove = 95;
  static constexpr int Common = 100;
};

}  // namespace game
