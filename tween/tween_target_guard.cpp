/*
 * Gives out tokens that tell whether a game object is still alive.
 */
#include "tween/tween_target_guard.h"

#include "engine/scene/game_object.h"

namespace tween {

engine::LifetimeToken TweenTargetGuard::TokenFor(engine::GameObject& object) {
  // Checked first, so a destroyed object gets no new guard.
  if (object.IsDestroyed()) return engine::LifetimeToken::Ended();
  return object.GetOrAddComponent<TweenTargetGuard>().lifetime.Token();
}

}  // namespace tween
