#pragma once
// A curve of keyframes with tangents, evaluated piecewise by cubic Hermite interpolation: the
// value runs through every key, leaving a key with its outTangent and arriving at the next with
// its inTangent (slopes in value per unit of time). Before the first key and after the last the
// curve holds the end value. An infinite tangent makes the segment a step holding its left key.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /** Keys in any order; they are sorted by time, and of keys sharing a time the first is kept. */
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /** A straight line from (t0, v0) to (t1, v1); one key when t0 equals t1. */
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  /** From (t0, v0) to (t1, v1) with flat tangents at both ends (smooth start and stop). */
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  /** The value v from t0 to t1. */
  static AnimationCurve Constant(float t0, float t1, float v);

  /** The value at time t; 0 for a curve without keys. */
  float Evaluate(float t) const;

  /** Inserts a key in time order and returns its index; -1 (nothing added) when a key already
   *  sits at that time. */
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  /** Replaces key index with key (re-sorted); returns its new index, or -1 when another key
   *  already has that time. Out-of-range indices are an index error. */
  int MoveKey(int index, Keyframe key);
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const { return keys; }
  int Length() const { return static_cast<int>(keys.size()); }
  /** Time of the first and last key (0 without keys). */
  float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Keyframe> keys;
};

}  // namespace engine
