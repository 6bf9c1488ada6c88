/*
 * Moves a value along a path so that equal progress covers equal distance. Startup reads the
 * origin and walks the segments into a table of running lengths. Apply asks PointAt for the point
 * at the eased fraction, which searches that table and has SegmentPoint evaluate the matching
 * spot. A missing or failing getter or setter aborts the tween.
 */
#include "tween/path_tween.h"

#include <algorithm>
#include <stdexcept>

#include "fmt/format.h"

namespace tween {

PathTween::PathTween(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                     std::vector<engine::Vector3> points, float duration, PathType type, int resolution)
    : getter(std::move(getter)), setter(std::move(setter)), waypoints(std::move(points)), type(type),
      resolution(resolution) {
  // Tests the member, as the parameter has been moved from. It must come before the triple check,
  // which an empty list would pass.
  if (waypoints.empty()) throw std::invalid_argument("A path needs at least one waypoint");
  if (type == PathType::CubicBezier && waypoints.size() % 3 != 0)
    throw std::invalid_argument(fmt::format(
        "A cubic Bezier path takes waypoints in triples (point, controlA, controlB), got {0}", waypoints.size()));
  if (resolution < 1) throw std::invalid_argument(fmt::format("Path resolution must be at least 1, got {0}", resolution));
  loopDuration = duration > 0 ? duration : 0;
}

engine::Vector3 PathTween::SegmentPoint(int segment, float t) const {
  if (type == PathType::Linear) {
    const engine::Vector3 a = segment == 0 ? origin : waypoints[static_cast<std::size_t>(segment - 1)];
    return a + (waypoints[static_cast<std::size_t>(segment)] - a) * t;
  }
  // Each triple starts with its end point, so the previous end is three back: segment 1 runs from
  // waypoints[0] to waypoints[3] with controls 4 and 5.
  const std::size_t k = static_cast<std::size_t>(segment) * 3;
  const engine::Vector3 p0 = segment == 0 ? origin : waypoints[k - 3];
  const engine::Vector3& p3 = waypoints[k];
  const engine::Vector3& c1 = waypoints[k + 1];
  const engine::Vector3& c2 = waypoints[k + 2];
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * p3;
}

void PathTween::Startup() {
  if (!getter || !RunGuarded("Tween getter", [&] { origin = getter(); })) {
    Abort();
    return;
  }
  // A table of lengths along the path, so equal time moves equal distance.
  const int segmentCount = static_cast<int>(type == PathType::Linear ? waypoints.size() : waypoints.size() / 3);
  // A straight segment needs only its end sample, since length and parameter grow together.
  const int steps = type == PathType::Linear ? 1 : resolution;
  samples.clear();
  samples.reserve(static_cast<std::size_t>(segmentCount * steps + 1));
  samples.push_back({0, 0, 0});
  engine::Vector3 previous = origin;
  float distance = 0;
  for (int s = 0; s < segmentCount; ++s) {
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      const engine::Vector3 p = SegmentPoint(s, t);
      // Sums straight chords, so a curve's length comes out slightly short; a higher resolution
      // narrows the gap.
      distance += glm::length(p - previous);
      previous = p;
      samples.push_back({distance, s, t});
    }
  }
}

engine::Vector3 PathTween::PointAt(float fraction) const {
  if (samples.size() < 2) return origin;
  const float total = samples.back().distance;
  // All samples coincide, so there is no distance to search by.
  if (total <= 0) return SegmentPoint(samples.back().segment, 1);
  // An ease that overshoots is held at the ends of the path.
  const float d = std::clamp(fraction, 0.0f, 1.0f) * total;
  // Starting at the second sample guarantees that hi - 1 exists, even for d = 0.
  auto hi = std::lower_bound(samples.begin() + 1, samples.end(), d,
                             [](const Sample& s, float value) { return s.distance < value; });
  if (hi == samples.end()) hi = samples.end() - 1;
  const Sample& b = *hi;
  const Sample& a = *(hi - 1);
  const float span = b.distance - a.distance;
  // The span is zero when the path begins with a repeated point; dividing by it would give NaN.
  const float f = span > 0 ? (d - a.distance) / span : 1;
  // Samples of one segment share it; at a segment start the previous sample closes the last one.
  const float ta = a.segment == b.segment ? a.t : 0;
  // With lines ending at distances 3 and 4, fraction 0.875 gives d = 3.5 and f = 0.5, the middle
  // of segment 1.
  return SegmentPoint(b.segment, ta + (b.t - ta) * f);
}

void PathTween::Apply(float eased, int, bool) {
  const engine::Vector3 p = PointAt(eased);
  if (!setter || !RunGuarded("Tween setter", [&] { setter(p); })) Abort();
}

void PathTween::Release() {
  // Drops the callbacks and whatever they captured; the waypoints and samples stay, so PointAt
  // still answers.
  getter = nullptr;
  setter = nullptr;
  Tween::Release();
}

}  // namespace tween
