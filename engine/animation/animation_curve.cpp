/*
 * Stores keyframes sorted by time and interpolates between the two around a given time. The
 * constructor, the factories and MoveKey all insert through AddKey, which keeps times ascending
 * and unique; Evaluate relies on both for its binary search and for a segment length above zero.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> list) {
  for (const Keyframe& k : list) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  // Value per unit of time, set on the inner side of both keys: from (0, 0) to (2, 10) it is 5.
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
  return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
  if (t0 == t1) return AnimationCurve({Keyframe{t0, v, 0, 0}});
  return AnimationCurve({Keyframe{t0, v, 0, 0}, Keyframe{t1, v, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  // NaN fails every comparison, so the search below would return end() and be dereferenced.
  if (std::isnan(t)) return keys.front().value;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // t now lies strictly between the first and last key, so next has a key before it and is not
  // end().
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float span = k1.time - k0.time;
  // s runs from 0 to 1 within the segment; span scales the tangents to match. With flat tangents
  // from 0 to 10, s = 0.25 gives h01 = 0.15625 and the value 1.5625.
  float s = (t - k0.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                             [](const Keyframe& k, float time) { return k.time < time; });
  if (at != keys.end() && at->time == key.time) return -1;
  auto inserted = keys.insert(at, key);  // begin() only after the insert may have reallocated
  return static_cast<int>(inserted - keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  if (index < 0 || index >= Length()) throw std::out_of_range(fmt::format("key {0} of {1}", index, Length()));
  Keyframe old = keys[static_cast<std::size_t>(index)];
  // Erased first, so the key cannot collide with itself when its time stays the same.
  keys.erase(keys.begin() + index);
  int added = AddKey(key);
  // The old time was just freed, so the old key goes back in at its former place.
  if (added < 0) AddKey(old);
  return added;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length()) throw std::out_of_range(fmt::format("key {0} of {1}", index, Length()));
  keys.erase(keys.begin() + index);
}

}  // namespace engine
