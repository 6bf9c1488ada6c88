/*
 * Ages a trail by game time: points are appended with the current time, so the vector stays
 * ordered from oldest to newest and expiry only has to cut off its front.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace engine {

void TrailRenderer::AddPosition(Vector3 position) { points.push_back(TrailPoint{position, Time::GetTime()}); }

float TrailRenderer::AgeOf(const TrailPoint& point) const {
  // A trail with no lifetime counts every point as fully aged, which also avoids dividing by zero.
  if (time <= 0) return 1;
  return Clamp01(static_cast<float>((Time::GetTime() - point.time) / time));
}

void TrailRenderer::LateUpdate() {
  double now = Time::GetTime();
  auto firstLive = std::find_if(points.begin(), points.end(), [&](const TrailPoint& p) { return now - p.time < time; });
  points.erase(points.begin(), firstLive);
  // Comes after the expiry, so a trail that stopped emitting still fades away.
  if (!emitting) return;
  Vector3 position = GetTransform().Position();
  if (points.empty() || glm::distance(points.back().position, position) > minVertexDistance) AddPosition(position);
}

}  // namespace engine
