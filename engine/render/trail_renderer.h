#pragma once
// A ribbon left behind a moving object (skid marks). Each LateUpdate the trail drops points older
// than `time` and, while emitting, adds the object's position once it has moved more than
// minVertexDistance from the last point. Point times are scaled game time, so a trail fades
// slower in slow motion. The renderer draws a strip from the oldest point to the current position.
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

struct TrailPoint {
  Vector3 position{0, 0, 0};
  /** Game time (Time::GetTime) when the point was added. */
  double time = 0;
};

class TrailRenderer : public Behaviour {
 public:
  /** Seconds a point lives. */
  float time = 5;
  float startWidth = 1;
  float endWidth = 0;
  /** Colour at the newest end and at the oldest end. */
  Color startColor = Colors::White;
  Color endColor = Colors::White;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  std::shared_ptr<Material> material;
  int sortingOrder = 0;

  /** Oldest point first. */
  const std::vector<TrailPoint>& Points() const { return points; }
  int PositionCount() const { return static_cast<int>(points.size()); }
  /** Removes every point (a trail that should not streak across a teleport). */
  void Clear() { points.clear(); }
  /** Adds a point at a world position now, whatever the distance. */
  void AddPosition(Vector3 position);

  /** Width and colour for a normalised age (0 newest, 1 oldest). */
  float WidthAt(float age) const { return startWidth + (endWidth - startWidth) * Clamp01(age); }
  Color ColorAt(float age) const { return startColor + (endColor - startColor) * Clamp01(age); }
  /** Normalised age of a point at the current game time. */
  float AgeOf(const TrailPoint& point) const;

  void LateUpdate() override;

 private:
  static float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
  std::vector<TrailPoint> points;
};

}  // namespace engine
