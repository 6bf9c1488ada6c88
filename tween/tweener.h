#pragma once
// A tween of one value reached through a getter and a setter: floats, vectors, colours and
// rotations (rotations take the short way round).
#include <functional>
#include <memory>
#include <utility>

#include "engine/math/types.h"
#include "tween/tween.h"

namespace tween {

/** How a value type blends; rotations compose instead of adding. */
template <typename T>
struct TweenValue {
  static T Blend(const T& from, const T& to, float t) { return from + (to - from) * t; }
  static T Offset(const T& value, const T& by) { return value + by; }
  /** What one more Incremental loop adds. */
  static T Step(const T& from, const T& to, int loops) { return (to - from) * static_cast<float>(loops); }
};

template <>
struct TweenValue<engine::Quaternion> {
  using Q = engine::Quaternion;
  static Q Blend(const Q& from, const Q& to, float t) { return glm::normalize(glm::slerp(from, to, t)); }
  static Q Offset(const Q& value, const Q& by) { return value * by; }
  static Q Step(const Q&, const Q&, int) { return Q(1, 0, 0, 0); }
};

template <typename T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  /** Prefer tween::To, which also hands the tween to the manager. */
  Tweener(Getter getter, Setter setter, T endValue, float duration)
      : getter(std::move(getter)), setter(std::move(setter)), endValue(endValue), changeTo(endValue) {
    loopDuration = duration > 0 ? duration : 0;
  }

  TweenPtr SetRelative(bool value = true) override {
    if (!Started()) relative = value;
    return shared_from_this();
  }

  TweenPtr From(bool fromRelative = false) override {
    if (Started() || isFrom) return shared_from_this();
    T current{};
    if (!Read(current)) return shared_from_this();
    isFrom = true;
    startValue = fromRelative ? TweenValue<T>::Offset(current, changeTo) : changeTo;
    endValue = current;
    Write(startValue);
    return shared_from_this();
  }

  const T& StartValue() const { return startValue; }
  const T& EndValue() const { return endValue; }

 protected:
  void Startup() override {
    if (isFrom) return;
    if (!Read(startValue)) return;
    endValue = relative ? TweenValue<T>::Offset(startValue, changeTo) : changeTo;
  }

  void Apply(float eased, int loop, bool) override {
    T value = TweenValue<T>::Blend(startValue, endValue, eased);
    if (Loops() != 1 && loop > 0 && LoopKind() == LoopType::Incremental)
      value = TweenValue<T>::Offset(value, TweenValue<T>::Step(startValue, endValue, loop));
    Write(value);
  }

  void Release() override {
    getter = nullptr;
    setter = nullptr;
    Tween::Release();
  }

 private:
  bool Read(T& out) {
    if (!getter || !RunGuarded("Tween getter", [&] { out = getter(); })) {
      Abort();
      return false;
    }
    return true;
  }
  void Write(const T& value) {
    if (!setter || !RunGuarded("Tween setter", [&] { setter(value); })) Abort();
  }

  Getter getter;
  Setter setter;
  T startValue{};
  T endValue{};
  T changeTo{};  // the end value as given (an offset when relative)
  bool relative = false;
  bool isFrom = false;
};

}  // namespace tween
