#pragma once
// The distances along the current match's road that opponents and the ramp ask for. The match
// builder installs them while a track is loaded and takes them away with it; without a track
// they are empty and the askers wait.
#include <functional>

namespace game {

class CarEntity;
class RoadDetector;

struct RaceRoadQueries {
  /** Distance along the road from the start of the match road list to the car's detected point. */
  static inline std::function<float(CarEntity& car)> distanceFromStart;
  /** Road distance between two detected points, never negative, whichever is ahead. */
  static inline std::function<float(const RoadDetector& a, const RoadDetector& b)> distanceBetween;

  static void Clear() {
    distanceFromStart = nullptr;
    distanceBetween = nullptr;
  }
};

}  // namespace game
