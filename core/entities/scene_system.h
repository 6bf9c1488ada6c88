#pragma once
// Loads and unloads the garage and race scenes by name.
#include <functional>
#include <string>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace framework {
class GameEventArgs;
}

namespace game {

class SceneSystem final : public GameSystemBase {
 public:
  SceneSystem();
  static SceneSystem* Get() { return GetSystemAs<SceneSystem>(SystemId::SceneSystem); }
  int Id() const override { return SystemId::SceneSystem; }
  void OnShutdown() override;

  /** Starts loading the scene; onFailed is ours, so an awaiting caller never waits forever. */
  void LoadScene(const std::string& sceneName, std::function<void()> onLoaded = {},
                 std::function<void()> onFailed = {});
  void UnloadScene(const std::string& sceneName);

 private:
  void OnLoadSuccess(const framework::GameEventArgs& e);
  void OnLoadFailure(const framework::GameEventArgs& e);
  void OnLoadUpdate(const framework::GameEventArgs& e);
};

}  // namespace game
