#pragma once
// Static, awaitable wrappers of SceneSystem.
#include <string>

#include "framework/task/task.h"

namespace game {

class SceneUtility {
 public:
  /** Completes when the scene has loaded, at once without SceneSystem; false when it failed. */
  static framework::Task<bool> LoadSceneAsync(std::string sceneName);
  static void UnloadScene(const std::string& sceneName);
};

}  // namespace game
