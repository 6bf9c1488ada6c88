/*
 * Builds tweens from a getter and setter pair and registers them with the manager, whose Update
 * then drives them. The To overloads differ only in value type and share one helper, while Float
 * brings its own storage in place of a caller's getter. No target or lifetime link is set here, so
 * whatever the functions reach must outlive the tween.
 */
#include "tween/tween_factory.h"

#include <memory>

#include "tween/tween_manager.h"
#include "tween/tweener.h"

namespace tween {

namespace {
template <typename T>
TweenPtr Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
  // A negative duration becomes 0 in the Tweener constructor.
  auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration);
  TweenManager::Get().Add(tween);
  return tween;
}
}  // namespace

TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
  return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenPtr To(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
            engine::Vector2 endValue, float duration) {
  return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenPtr To(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
            engine::Vector3 endValue, float duration) {
  return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenPtr To(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter, engine::Color endValue,
            float duration) {
  return Make(std::move(getter), std::move(setter), endValue, duration);
}
TweenPtr To(std::function<engine::Quaternion()> getter, std::function<void(engine::Quaternion)> setter,
            engine::Quaternion endValue, float duration) {
  return Make(std::move(getter), std::move(setter), endValue, duration);
}

TweenPtr Float(float from, float to, float duration, std::function<void(float)> onValue) {
  // The tween owns the current value, so it needs no outside getter.
  auto value = std::make_shared<float>(from);
  // T is named because it cannot be deduced from a lambda. Both lambdas share the float: going
  // from 2 to 6, eased 0.25 stores 2 + 4 * 0.25 = 3.
  return Make<float>([value] { return *value; },
                     [value, onValue = std::move(onValue)](float v) {
                       *value = v;
                       if (onValue) onValue(v);
                     },
                     to, duration);
}

}  // namespace tween
