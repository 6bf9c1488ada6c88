/*
 * Answers where a point lies on a circular road piece and which way the road runs there. The
 * methods work from the same few vectors: the circle's centre and normal, and the directions from
 * the centre to the entrance and exit. Percentages run from 0 at the entrance to 1 at the exit,
 * and sampling feeds such percentages back through the point calculation to get full frames.
 */
#include "race/track/curve_road_entity.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/vector_math.h"
#include "framework/templates/template_binder.h"

namespace game {

using engine::Vector3;

void CurveRoadEntity::Bind(framework::TemplateBinder& b) {
  RoadEntity::Bind(b);
  b.Required("curveCenter", curveCenter);
  b.Required("curveRadius", curveRadius);
  b.Field("curveType", curveType);
  b.Field("curveAngle", curveAngle);
  // The geometry methods use the centre without testing it, so a null one is reported here. The
  // negated comparison below also catches a radius that is not a number.
  if (!curveCenter) b.Fail("curveCenter", "an object of the piece");
  if (!(curveRadius > 0)) b.Fail("curveRadius", "a radius above 0");
}

bool CurveRoadEntity::IsVerticalArc() const {
  return engine::Mathf::Approximately(engine::Angle(CurveCircleNormal(), entranceTransform->Up()), 90.0f);
}

void CurveRoadEntity::CalculateRoadInfosAtPoint(Vector3 point, Vector3& centerPoint, Vector3& forward, Vector3& up,
                                                Vector3& right) const {
  const Vector3 c = curveCenter->Position();
  const Vector3 n = CurveCircleNormal();
  const Vector3 v = engine::ProjectOnPlane(point - c, n);
  const Vector3 radial = engine::Normalized(v);
  centerPoint = c + radial * curveRadius;
  // This is the direction in which the angle about the normal grows, the same sense
  // CalculatePercentAlongRoad measures in, so moving forward raises the percentage.
  forward = engine::Normalized(glm::cross(n, v));
  const Vector3 entranceRadial = engine::Normalized(entranceTransform->Position() - c);
  if (IsVerticalArc()) {
    // A centre below the road is a crest; above it, a dip.
    const bool crest = engine::Approximately(entranceRadial, entranceTransform->Up());
    // On a crest this makes right equal the normal and up point away from the centre; in a dip
    // both are reversed, so up points towards the centre.
    right = crest ? glm::cross(radial, forward) : glm::cross(forward, radial);
  } else {
    // The radial runs from the centre to the entrance, so if it points to the entrance's right,
    // the centre lies on the left. The right vector is then the radial itself, otherwise its
    // opposite.
    const bool centreOnTheLeft = engine::Approximately(entranceRadial, entranceTransform->Right());
    right = centreOnTheLeft ? glm::cross(forward, n) : glm::cross(n, forward);
  }
  up = glm::cross(forward, right);
}

float CurveRoadEntity::CalculatePercentAlongRoad(Vector3 point) const {
  const Vector3 c = curveCenter->Position();
  const Vector3 n = CurveCircleNormal();
  const Vector3 a = engine::Normalized(entranceTransform->Position() - c);
  const Vector3 e = engine::Normalized(exitTransform->Position() - c);
  // The point is measured in the circle's plane: a car beside the centre line of a crest is as
  // far along the piece as the centre line beside it.
  const Vector3 b = engine::Normalized(engine::ProjectOnPlane(point - c, n));
  const float total = engine::Angle(a, e);
  if (total <= 0) return 0;
  // The result is signed and not clamped: on a 90 degree arc a point 45 degrees in gives 0.5, and
  // one 9 degrees before the entrance gives -0.1.
  return engine::SignedAngle(a, b, n) / total;
}

Vector3 CurveRoadEntity::GetRoadCenterPositionAlongRoadPercent(float percent) const {
  const Vector3 c = curveCenter->Position();
  const Vector3 a = engine::Normalized(entranceTransform->Position() - c);
  const Vector3 e = engine::Normalized(exitTransform->Position() - c);
  return c + engine::SlerpUnclamped(a, e, percent) * curveRadius;
}

Vector3 CurveRoadEntity::GetRoadRandomPositionAlongRoadPercent(float percent, float margin) const {
  const Vector3 centre = GetRoadCenterPositionAlongRoadPercent(percent);
  return centre + RandomSideOffset(engine::Normalized(centre - curveCenter->Position()), margin);
}

void CurveRoadEntity::GetRandomPositionInRoad(Vector3& position, engine::Quaternion& rotation, float) const {
  engine::Random& random = engine::Random::Global();
  const Vector3 c = curveCenter->Position();
  const float t = random.Value();
  const Vector3 q = c + engine::Slerp(entranceTransform->Position() - c, exitTransform->Position() - c, t);
  Vector3 centre, forward, up, right;
  // Projects the interpolated point onto the circle, so the centre is exact even if the entrance
  // and exit are not quite one radius away.
  CalculateRoadInfosAtPoint(q, centre, forward, up, right);
  const float half = RoadWidth() * 0.5f;
  position = engine::Lerp(centre + right * half, centre - right * half, engine::Mathf::Clamp01(random.Value()));
  rotation = engine::LookRotation(forward, entranceTransform->Up());
}

void CurveRoadEntity::SampleCentreLine(std::vector<RoadSample>& out, float maxStep) const {
  out.clear();
  const Vector3 c = curveCenter->Position();
  const float degrees = engine::Angle(entranceTransform->Position() - c, exitTransform->Position() - c);
  const float arc = curveRadius * degrees * engine::Mathf::Deg2Rad;
  // Short steps along the road, and no more than three degrees of bend per step.
  const int steps = std::max({1, static_cast<int>(std::ceil(arc / std::max(0.01f, maxStep))),
                              static_cast<int>(std::ceil(degrees / 3.0f))});
  // Both ends are included, giving steps + 1 samples. With radius 30, 90 degrees and maxStep 2,
  // the arc of about 47.1 asks for 24 steps and the bend for 30, so 31 samples come out.
  for (int i = 0; i <= steps; ++i) {
    RoadSample s;
    s.percent = static_cast<float>(i) / static_cast<float>(steps);
    const Vector3 onLine = GetRoadCenterPositionAlongRoadPercent(s.percent);
    Vector3 forward;
    CalculateRoadInfosAtPoint(onLine, s.center, forward, s.up, s.right);
    out.push_back(s);
  }
}

float CurveRoadEntity::MaxSideReach(float side) const {
  if (IsVerticalArc()) return RoadEntity::MaxSideReach(side);
  const Vector3 toCentre = curveCenter->Position() - entranceTransform->Position();
  const bool centreOnThisSide = glm::dot(toCentre, entranceTransform->Right()) * side > 0;
  // Side is positive for right and negative for left. Stopping at 0.9 of the radius keeps the land
  // short of the centre: a radius of 40 gives 36.
  return centreOnThisSide ? curveRadius * 0.9f : RoadEntity::MaxSideReach(side);
}

}  // namespace game
