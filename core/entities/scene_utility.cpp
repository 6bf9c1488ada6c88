/*
 * Turns SceneSystem's callback-style loading into an awaitable task: two callbacks write to a
 * shared state that the coroutine polls until one has answered.
 */
#include "core/entities/scene_utility.h"

#include <memory>

#include "core/entities/scene_system.h"
#include "framework/task/task_waits.h"

namespace game {

framework::Task<bool> SceneUtility::LoadSceneAsync(std::string sceneName) {
  auto* system = SceneSystem::Get();
  if (!system) co_return true;
  struct State {
    bool done = false;
    bool loaded = false;
  };
  // Held jointly by the coroutine and the callbacks, so a late answer still finds live flags if
  // the coroutine is destroyed first.
  auto state = std::make_shared<State>();
  system->LoadScene(
      sceneName,
      [state] {
        state->loaded = true;
        state->done = true;
      },
      [state] { state->done = true; });
  auto answered = [state] { return state->done; };
  co_await framework::WaitUntil(answered);
  co_return state->loaded;
}

void SceneUtility::UnloadScene(const std::string& sceneName) {
  if (auto* system = SceneSystem::Get()) system->UnloadScene(sceneName);
}

}  // namespace game
