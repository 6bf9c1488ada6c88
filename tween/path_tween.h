#pragma once
// A tween along a path of waypoints at constant speed (the ease shapes progress along its length).
#include <functional>
#include <vector>

#include "engine/math/types.h"
#include "tween/tween.h"

namespace tween {

enum class PathType {
  Linear,       // straight lines through the waypoints
  CubicBezier,  // waypoints come in triples (point, controlA, controlB): the curve leaves the
                // previous point towards controlA and enters point from controlB
};

class PathTween : public Tween {
 public:
  /** The path starts where the value is when the tween starts; throws std::invalid_argument on
   *  no waypoints, a Bézier list that is not made of triples, or resolution < 1. */
  PathTween(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            std::vector<engine::Vector3> waypoints, float duration, PathType type, int resolution);

  /** The point at a fraction (0..1) of the path's length; valid once the tween started. */
  engine::Vector3 PointAt(float fraction) const;
  float Length() const { return samples.empty() ? 0 : samples.back().distance; }

 protected:
  void Startup() override;
  void Apply(float eased, int loop, bool events) override;
  void Release() override;

 private:
  struct Sample {
    float distance;  // along the path up to here
    int segment;
    float t;  // curve parameter in the segment
  };
  engine::Vector3 SegmentPoint(int segment, float t) const;

  std::function<engine::Vector3()> getter;
  std::function<void(engine::Vector3)> setter;
  std::vector<engine::Vector3> waypoints;
  PathType type;
  int resolution;
  engine::Vector3 origin{0, 0, 0};
  std::vector<Sample> samples;
};

}  // namespace tween
