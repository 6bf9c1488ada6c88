#pragma once
// Starting tweens of any value: tween::To(getter, setter, end, duration) and tween::Float.
#include <functional>

#include "engine/math/types.h"
#include "tween/tween.h"

namespace tween {

/** Tweens a value reached through getter and setter from its value at the start to endValue. */
TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
TweenPtr To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
            engine::Vector2 endValue, float duration);
TweenPtr To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            engine::Vector3 endValue, float duration);
/** Colours (and any Vector4). */
TweenPtr To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color endValue,
            float duration);
/** Rotations, along the short way (spherical interpolation). */
TweenPtr To(std::function<engine::Quaternion()> getter, std::function<void(engine::Quaternion)> setter,
            engine::Quaternion endValue, float duration);
/** A float from `from` to `to`, handed to onValue each step (for values with no getter). */
TweenPtr Float(float from, float to, float duration, std::function<void(float)> onValue);

}  // namespace tween
