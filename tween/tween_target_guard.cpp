#include "tween/tween_target_guard.h"

#include "engine/scene/game_object.h"

namespace tween {

std::shared_ptr<const bool> TweenTargetGuard::TokenFor(engine::GameObject& object) {
  if (object.IsDestroyed()) return std::make_shared<const bool>(false);
  return object.GetOrAddComponent<TweenTargetGuard>().alive;
}

}  // namespace tween
