/*
 * Snaps road pieces together end to end and converts between points and distances along the
 * resulting list. The distance queries walk the list from the front, adding whole piece lengths,
 * and let the pieces themselves turn a point into a fraction or a fraction into a point. Piece
 * identity is compared by address, so a query needs the same objects that are in the list. The
 * overloads for cars and detectors only look up the road and the point, then pass on to the list
 * versions.
 */
#include "race/track/road_path_utility.h"

#include "core/game_exception.h"
#include "engine/math/vector_math.h"
#include "race/components/entity_component_id.h"
#include "race/components/road/road_detector.h"
#include "race/entities/car_entity.h"
#include "race/track/road_entity.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void RoadPathUtility::AttachAfter(RoadEntity& previous, RoadEntity& next) {
  engine::Transform& root = next.CachedTransform();
  // The world rotation that carries next's entrance onto previous's exit: an exit heading of 90
  // degrees and an entrance of 30 give a turn of 60. It is applied on the left because it is a
  // world rotation, not one in the root's own axes.
  const Quaternion turn =
      previous.ExitTransform()->Rotation() * engine::Inverse(next.EntranceTransform()->Rotation());
  root.SetRotation(turn * root.Rotation());
  // Positions are read again after the turn.
  root.SetPosition(root.Position() + previous.ExitTransform()->Position() - next.EntranceTransform()->Position());
}

// The mirror of AttachAfter: here the earlier piece moves and the later one stays. Rotation again
// comes first, since turning the root shifts its exit.
void RoadPathUtility::AttachBefore(RoadEntity& next, RoadEntity& previous) {
  engine::Transform& root = previous.CachedTransform();
  const Quaternion turn =
      next.EntranceTransform()->Rotation() * engine::Inverse(previous.ExitTransform()->Rotation());
  root.SetRotation(turn * root.Rotation());
  root.SetPosition(root.Position() + next.EntranceTransform()->Position() - previous.ExitTransform()->Position());
}

float RoadPathUtility::GetTotalLength(const RoadList& roads) {
  float total = 0;
  for (const RoadEntity* road : roads) total += road->RoadLength();
  return total;
}

// With pieces of 100 and 50, a point halfway along the second gives 100 + 25 = 125. A result of 0
// can mean either the very start or a piece that was not found.
float RoadPathUtility::GetDistanceFromStart(const RoadList& roads, const RoadEntity* road, Vector3 point) {
  float before = 0;
  for (const RoadEntity* piece : roads) {
    if (piece == road) return before + piece->CalculatePercentAlongRoad(point) * piece->RoadLength();
    before += piece->RoadLength();
  }
  return 0;
}

Vector3 RoadPathUtility::GetPositionAhead(const RoadList& roads, const RoadEntity& road, Vector3 position,
                                          float distance) {
  const float percent = road.CalculatePercentAlongRoad(position);
  const float remaining = (1.0f - percent) * road.RoadLength();
  // Strictly less, so a target exactly on the joint goes to the start of the next piece.
  if (distance < remaining) {
    return road.GetRoadRandomPositionAlongRoadPercent(percent + distance / road.RoadLength(), EdgeMargin);
  }
  auto it = roads.begin();
  while (it != roads.end() && *it != &road) ++it;
  float sum = remaining;
  if (it != roads.end()) {
    for (++it; it != roads.end(); ++it) {
      const RoadEntity* piece = *it;
      // Sum is the distance covered up to this piece's entrance. With 30 units left on the first
      // piece and a next piece of 40, a distance of 50 lands at (50 - 30) / 40 = 0.5.
      if (distance <= sum + piece->RoadLength()) {
        return piece->GetRoadRandomPositionAlongRoadPercent((distance - sum) / piece->RoadLength(), EdgeMargin);
      }
      sum += piece->RoadLength();
    }
  }
  // Reached when the list runs out or does not contain road. An empty list falls back to road
  // itself.
  const RoadEntity* last = roads.empty() ? &road : roads.back();
  return last->GetRoadRandomPositionAlongRoadPercent(1, EdgeMargin);
}

Vector3 RoadPathUtility::GetPositionAtDistance(const RoadList& roads, float distance) {
  float sum = 0;
  for (const RoadEntity* piece : roads) {
    // The comparison includes equality, so a distance equal to the total length still gives the
    // end of the last piece. An empty list always ends in the exception.
    if (distance <= sum + piece->RoadLength()) {
      return piece->GetRoadRandomPositionAlongRoadPercent((distance - sum) / piece->RoadLength(), EdgeMargin);
    }
    sum += piece->RoadLength();
  }
  throw GameException("需要的距离大于了整个道路的长度");
}

float RoadPathUtility::GetForwardDistance(const RoadList& roads, const RoadEntity& roadX, Vector3 pointX,
                                          const RoadEntity& roadY, Vector3 pointY) {
  const float px = roadX.CalculatePercentAlongRoad(pointX);
  const float py = roadY.CalculatePercentAlongRoad(pointY);
  // Decided before the list is searched, so two points on one piece get an answer even if that
  // piece is not listed.
  if (&roadX == &roadY) return (py - px) * roadX.RoadLength();
  auto it = roads.begin();
  while (it != roads.end() && *it != &roadX) ++it;
  if (it == roads.end()) return 0;
  // The rest of roadX, then whole pieces, then the part of roadY up to the point. With 30 left, a
  // piece of 40 between and 0.2 of a 50-unit roadY, that is 30 + 40 + 10 = 80.
  float sum = (1.0f - px) * roadX.RoadLength();
  for (++it; it != roads.end(); ++it) {
    if (*it == &roadY) return sum + py * roadY.RoadLength();
    sum += (*it)->RoadLength();
  }
  // No roadY was found after roadX, so the result is the distance to the end of the list.
  return sum;
}

float RoadPathUtility::GetDistanceBetween(const RoadList& roads, const RoadEntity& roadA, Vector3 pointA,
                                          const RoadEntity& roadB, Vector3 pointB) {
  // The first listed piece that holds either point tells which one is behind. The measurement then
  // starts from that point, because GetForwardDistance searches only towards the end of the list.
  for (const RoadEntity* piece : roads) {
    const bool holdsA = piece == &roadA, holdsB = piece == &roadB;
    if (!holdsA && !holdsB) continue;
    if (holdsA && !holdsB) return GetForwardDistance(roads, roadA, pointA, roadB, pointB);
    if (holdsB && !holdsA) return GetForwardDistance(roads, roadB, pointB, roadA, pointA);
    // Both points lie on this piece, so their fractions decide the order and the result does not
    // go negative.
    const float pa = roadA.CalculatePercentAlongRoad(pointA);
    const float pb = roadB.CalculatePercentAlongRoad(pointB);
    if (pa == pb) return 0;
    return pa < pb ? GetForwardDistance(roads, roadA, pointA, roadB, pointB)
                   : GetForwardDistance(roads, roadB, pointB, roadA, pointA);
  }
  return 0;
}

const RoadEntity* RoadPathUtility::RoadOf(const RoadDetector& detector) {
  return detector.CurrentRoad();
}

// Measures from the detector's centre point rather than from the car's own position.
float RoadPathUtility::GetCarDistanceFromStart(const CarEntity& car, const RoadList& roads) {
  const auto* detector = car.Get<RoadDetector>(EntityComponentID::RoadDetector);
  if (!detector) throw GameException(car.GameObject()->Name() + " 没有 RoadDetector 组件");
  const RoadEntity* road = RoadOf(*detector);
  if (!road) throw GameException(car.GameObject()->Name() + " 检测不到道路");
  return GetDistanceFromStart(roads, road, detector->RoadCenterPoint());
}

Vector3 RoadPathUtility::GetPositionAheadOfCar(const CarEntity& car, const RoadList& roads, float distance) {
  const auto* detector = car.Get<RoadDetector>(EntityComponentID::RoadDetector);
  const RoadEntity* road = detector ? RoadOf(*detector) : nullptr;
  // Unlike GetCarDistanceFromStart, a missing detector or road is not an error here.
  if (!road) return car.CachedTransform().Position();
  return GetPositionAhead(roads, *road, car.CachedTransform().Position(), distance);
}

float RoadPathUtility::GetForwardDistance(const RoadDetector& x, const RoadDetector& y, const RoadList& roads) {
  const RoadEntity* roadX = RoadOf(x);
  const RoadEntity* roadY = RoadOf(y);
  // As 0 is also a real distance, callers that must tell the two apart have to check the detectors
  // themselves.
  if (!roadX || !roadY) return 0;
  return GetForwardDistance(roads, *roadX, x.HitPoint(), *roadY, y.HitPoint());
}

float RoadPathUtility::GetDistanceBetween(const RoadDetector& a, const RoadDetector& b, const RoadList& roads) {
  const RoadEntity* roadA = RoadOf(a);
  const RoadEntity* roadB = RoadOf(b);
  if (!roadA || !roadB) return 0;
  return GetDistanceBetween(roads, *roadA, a.HitPoint(), *roadB, b.HitPoint());
}

}  // namespace game
