#pragma once
#include "engine/core/lifetime.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace tween {

/** Rides on an animated object and tells its tweens when the object is destroyed, so a tween can
 *  stop before it touches freed memory. One per object, added by the first tween linked to it;
 *  it holds no data of the object and may be skipped when an object is copied. */
class TweenTargetGuard : public engine::Component {
 public:
  TweenTargetGuard() = default;

  /** A token that stays readable after the object is gone and is not alive from its destruction on. */
  static engine::LifetimeToken TokenFor(engine::GameObject& object);

 protected:
  void OnDestroy() override { lifetime.End(); }

 private:
  engine::Lifetime lifetime;
};

}  // namespace tween
