#pragma once
// Joins road pieces and measures along a chain of them. Distances add up the pieces' authored
// lengths, and a point on a piece counts by its fraction along that piece, so a distance means
// the same thing to the placing, the opponents and the boosters.
#include "engine/math/types.h"
#include "race/track/road_list.h"

namespace game {

class CarEntity;
class RoadDetector;
class RoadEntity;

class RoadPathUtility {
 public:
  /** Moves and turns next so that its entrance lies on previous's exit. */
  static void AttachAfter(RoadEntity& previous, RoadEntity& next);
  /** Moves and turns previous so that its exit lies on next's entrance. */
  static void AttachBefore(RoadEntity& next, RoadEntity& previous);

  static float GetTotalLength(const RoadList& roads);
  /** Distance from the start of the list to a point on one of its pieces; 0 when the piece is not
   *  in the list. */
  static float GetDistanceFromStart(const RoadList& roads, const RoadEntity* road, engine::Vector3 point);
  /** A point distance ahead of position (on road) with a random lateral offset at least one unit
   *  inside the road's edge; the end of the last piece when the list runs out. */
  static engine::Vector3 GetPositionAhead(const RoadList& roads, const RoadEntity& road, engine::Vector3 position,
                                          float distance);
  /** A point at a distance from the start of the list, with a random lateral offset; a distance
   *  beyond the whole road is the game's error. */
  static engine::Vector3 GetPositionAtDistance(const RoadList& roads, float distance);
  /** Road distance from point x (on roadX) forward to point y (on roadY); negative when y is
   *  behind x on the same piece, 0 when roadX is not in the list. */
  static float GetForwardDistance(const RoadList& roads, const RoadEntity& roadX, engine::Vector3 pointX,
                                  const RoadEntity& roadY, engine::Vector3 pointY);
  /** Road distance between two points, whichever is ahead; 0 when neither piece is in the list. */
  static float GetDistanceBetween(const RoadList& roads, const RoadEntity& roadA, engine::Vector3 pointA,
                                  const RoadEntity& roadB, engine::Vector3 pointB);

  // The same queries for cars and road detectors, where the race asks them.

  /** Distance from the start of the list to the car's detected centre point; the game's error
   *  for a car without a road detector or over no road. */
  static float GetCarDistanceFromStart(const CarEntity& car, const RoadList& roads);
  /** A point distance ahead of the car with a random lateral offset; the car's own position when
   *  it detects no road. */
  static engine::Vector3 GetPositionAheadOfCar(const CarEntity& car, const RoadList& roads, float distance);
  static float GetForwardDistance(const RoadDetector& x, const RoadDetector& y, const RoadList& roads);
  static float GetDistanceBetween(const RoadDetector& a, const RoadDetector& b, const RoadList& roads);
  /** The road piece a detector stands on, or nothing. */
  static const RoadEntity* RoadOf(const RoadDetector& detector);

  /** The lateral margin every point-on-road query keeps from the road's edge. */
  static constexpr float EdgeMargin = 1.0f;
};

}  // namespace game
