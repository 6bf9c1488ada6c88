#pragma once
#include <memory>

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
  ~TweenTargetGuard() override { *alive = false; }

  /** A flag that stays readable after the object is gone and reads false from its destruction on. */
  static std::shared_ptr<const bool> TokenFor(engine::GameObject& object);

 protected:
  void OnDestroy() override { *alive = false; }

 private:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace tween
