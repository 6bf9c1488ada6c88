/*
 * Answers position and direction queries on a straight road piece from two transforms, the
 * entrance and the exit. Positions along the piece are a percent of the entrance-to-exit distance,
 * where 0 is the entrance and 1 the exit. The random and sampling methods build on that same line,
 * and finish-line pieces also turn their marker's position into a percent to place the band. Both
 * transforms must be set before any of these queries, as they are used without a check.
 */
#include "race/track/straight_road_entity.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/vector_math.h"
#include "framework/templates/template_binder.h"
#include "race/track/road_mesh_builder.h"

namespace game {

using engine::Vector3;

void StraightRoadEntity::Bind(framework::TemplateBinder& b) {
  RoadEntity::Bind(b);
  b.Field("isFinishLine", isFinishLine);
  b.Field("finishLineTransform", finishLineTransform);
}

void StraightRoadEntity::CalculateRoadInfosAtPoint(Vector3 point, Vector3& centerPoint, Vector3& forward, Vector3& up,
                                                   Vector3& right) const {
  const Vector3 e = entranceTransform->Position();
  const Vector3 x = exitTransform->Position();
  // The projection is not clamped, so a point before the entrance or past the exit gets a centre
  // outside the piece.
  centerPoint = e + engine::Project(point - e, x - e);
  forward = entranceTransform->Forward();
  up = entranceTransform->Up();
  right = entranceTransform->Right();
}

float StraightRoadEntity::CalculatePercentAlongRoad(Vector3 point) const {
  const Vector3 e = entranceTransform->Position();
  const Vector3 f = entranceTransform->Forward();
  const float length = engine::Distance(e, exitTransform->Position());
  // Guards the division below when entrance and exit coincide.
  if (length <= 0) return 0;
  const Vector3 d = engine::Project(point - e, f);
  // The projected length has no sign, so the dot product supplies it: on a 20-unit piece, a point
  // 5 units behind the entrance gives -0.25, and one 25 units ahead gives 1.25.
  return glm::length(d) / length * engine::Mathf::Sign(glm::dot(d, f));
}

Vector3 StraightRoadEntity::GetRoadCenterPositionAlongRoadPercent(float percent) const {
  const Vector3 e = entranceTransform->Position();
  return e + (exitTransform->Position() - e) * percent;
}

Vector3 StraightRoadEntity::GetRoadRandomPositionAlongRoadPercent(float percent, float margin) const {
  return GetRoadCenterPositionAlongRoadPercent(percent) + RandomSideOffset(entranceTransform->Right(), margin);
}

void StraightRoadEntity::GetRandomPositionInRoad(Vector3& position, engine::Quaternion& rotation, float margin) const {
  engine::Random& random = engine::Random::Global();
  const float t = engine::Mathf::Clamp01(random.Value());
  const float half = RoadWidth() * 0.5f;
  const Vector3 along = engine::Lerp(entranceTransform->Position(), exitTransform->Position(), t);
  // The margin is kept free on both sides: a width of 10 and a margin of 1 give offsets from -4 to
  // 4.
  position = along + entranceTransform->Right() * random.Range(margin - half, half - margin);
  rotation = entranceTransform->Rotation();
}

void StraightRoadEntity::SampleCentreLine(std::vector<RoadSample>& out, float maxStep) const {
  out.clear();
  const float length = engine::Distance(entranceTransform->Position(), exitTransform->Position());
  // Rounding up keeps the spacing within maxStep: length 25 with maxStep 10 gives 3 steps and so 4
  // samples, both ends included. The lower bounds avoid dividing by zero here and in the percent
  // below.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / std::max(0.01f, maxStep))));
  for (int i = 0; i <= steps; ++i) {
    RoadSample s;
    s.percent = static_cast<float>(i) / static_cast<float>(steps);
    s.center = GetRoadCenterPositionAlongRoadPercent(s.percent);
    s.right = entranceTransform->Right();
    s.up = entranceTransform->Up();
    out.push_back(s);
  }
}

void StraightRoadEntity::BuildExtras() {
  if (!isFinishLine) return;
  const float percent = finishLineTransform ? CalculatePercentAlongRoad(finishLineTransform->Position()) : 0.5f;
  RoadMeshBuilder::BuildFinishLine(*this, percent);
}

}  // namespace game
