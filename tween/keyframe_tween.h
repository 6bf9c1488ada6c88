#pragma once
// Punches and shakes: the value leaves its start through a list of offsets and comes back.
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/types.h"
#include "tween/tween.h"

namespace tween {

/** How an offset lands on a value: added to positions and scales, turned onto rotations. */
inline engine::Vector3 ComposeOffset(const engine::Vector3& base, const engine::Vector3& by) { return base + by; }
inline engine::Vector2 ComposeOffset(const engine::Vector2& base, const engine::Vector2& by) { return base + by; }
inline engine::Quaternion ComposeOffset(const engine::Quaternion& base, const engine::Vector3& eulerDegrees) {
  return base * engine::EulerToQuaternion(eulerDegrees);
}

template <typename Value, typename Offset>
class KeyframeTween : public Tween {
 public:
  /** keys: offsets evenly spaced in time; the first and last should be zero. */
  KeyframeTween(std::function<Value()> getter, std::function<void(Value)> setter, std::vector<Offset> keys,
                float duration)
      : getter(std::move(getter)), setter(std::move(setter)), keys(std::move(keys)) {
    loopDuration = duration > 0 ? duration : 0;
    SetDefaultEase(Ease::Linear);
  }

 protected:
  void Startup() override {
    if (!getter || !RunGuarded("Tween getter", [&] { base = getter(); })) Abort();
  }
  void Apply(float eased, int, bool) override {
    const Value value = ComposeOffset(base, OffsetAt(eased));
    if (!setter || !RunGuarded("Tween setter", [&] { setter(value); })) Abort();
  }
  void Release() override {
    getter = nullptr;
    setter = nullptr;
    Tween::Release();
  }

 private:
  Offset OffsetAt(float t) const {
    if (keys.size() < 2) return Offset{};
    const float segments = static_cast<float>(keys.size() - 1);
    const float p = std::fmin(std::fmax(t, 0.0f), 1.0f) * segments;
    std::size_t i = static_cast<std::size_t>(p);
    if (i >= keys.size() - 1) return keys.back();
    // Smooth turns at each key, like a spring swinging through.
    const float f = (1 - std::cos((p - static_cast<float>(i)) * std::numbers::pi_v<float>)) / 2;
    return keys[i] + (keys[i + 1] - keys[i]) * f;
  }

  std::function<Value()> getter;
  std::function<void(Value)> setter;
  std::vector<Offset> keys;
  Value base{};
};

}  // namespace tween
