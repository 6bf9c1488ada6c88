#pragma once
// What a car needs from the piece of road under it: the road frame at a point. Every road piece
// logic derives from this, so the road detector can drive on any kind of piece.
#include "engine/math/types.h"
#include "race/components/component_host_entity.h"

namespace game {

/** The road frame at a point: the centre line point at surface level and unit axes. */
struct RoadFrame {
  engine::Vector3 centerPoint{0, 0, 0};
  engine::Vector3 forward{0, 0, 1};
  engine::Vector3 up{0, 1, 0};
  engine::Vector3 right{1, 0, 0};
};

class RoadSurface : public ComponentHostEntity {
 public:
  /** Projects the point onto the piece's centre line and gives the road frame there. */
  virtual void CalculateRoadInfosAtPoint(engine::Vector3 point, engine::Vector3& centerPoint, engine::Vector3& forward,
                                         engine::Vector3& up, engine::Vector3& right) const = 0;
  RoadFrame FrameAt(engine::Vector3 point) const {
    RoadFrame f;
    CalculateRoadInfosAtPoint(point, f.centerPoint, f.forward, f.up, f.right);
    return f;
  }
};

}  // namespace game
