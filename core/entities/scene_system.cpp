/*
 * Loads and unloads scenes through the framework's scene manager and reports the outcome to the
 * caller. Each load carries a pooled SceneLoadRequest as user data, and the scene events hand it
 * back to the handlers here. A load may report progress while it runs, and the request stays in
 * use until success or failure releases it. The event subscriptions last from the constructor to
 * OnShutdown.
 */
#include "core/entities/scene_system.h"

#include "core/assets/asset_path.h"
#include "core/entities/scene_load_request.h"
#include "core/events/game_events.h"
#include "engine/core/log.h"
#include "framework/event/framework_events.h"
#include "framework/framework.h"
#include "framework/reference/reference_pool.h"
#include "framework/scene/scene_manager.h"

namespace game {
namespace {
constexpr int SceneLoadPriority = 0;
}

SceneSystem::SceneSystem() {
  // All three subscriptions use this as owner and capture it raw, so each needs its counterpart in
  // OnShutdown before the system is destroyed.
  GameEvents::Subscribe(framework::LoadSceneSuccessEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnLoadSuccess(e); });
  GameEvents::Subscribe(framework::LoadSceneFailureEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnLoadFailure(e); });
  GameEvents::Subscribe(framework::LoadSceneUpdateEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnLoadUpdate(e); });
}

void SceneSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  GameEvents::Unsubscribe(framework::LoadSceneSuccessEventArgs::EventId, this);
  GameEvents::Unsubscribe(framework::LoadSceneFailureEventArgs::EventId, this);
  GameEvents::Unsubscribe(framework::LoadSceneUpdateEventArgs::EventId, this);
}

void SceneSystem::LoadScene(const std::string& sceneName, std::function<void()> onLoaded,
                            std::function<void()> onFailed) {
  if (!framework::Framework::Exists()) return;
  // From here the request belongs to the load: LoadScene keeps no pointer to it, and the success
  // or failure handler gives it back to the pool.
  auto* request = framework::ReferencePool::Acquire<SceneLoadRequest>();
  request->onLoaded = std::move(onLoaded);
  request->onFailed = std::move(onFailed);
  framework::Framework::Get().Scenes().LoadScene(AssetPath::GetSceneAsset(sceneName), SceneLoadPriority,
                                                 framework::UserData(static_cast<framework::IReference*>(request)));
}

void SceneSystem::UnloadScene(const std::string& sceneName) {
  // Uses the same path builder as LoadScene, so the name that loaded a scene also unloads it:
  // "Merge/Merge" becomes "Assets/Game/Scenes/Merge/Merge.scene" in both.
  if (framework::Framework::Exists()) framework::Framework::Get().Scenes().UnloadScene(AssetPath::GetSceneAsset(sceneName));
}

void SceneSystem::OnLoadSuccess(const framework::GameEventArgs& e) {
  const auto* args = EventAs<framework::LoadSceneSuccessEventArgs>(e);
  if (!args) return;
  auto* request = framework::UserDataAs<SceneLoadRequest>(args->userData);
  // Scene loads that carry no SceneLoadRequest raise this event too, and they are left alone.
  if (!request) return;
  if (request->onLoaded) engine::Guarded("SceneSystem.onLoaded", [&] { request->onLoaded(); });
  // Must follow the callback, since clearing a request empties the very function that would be
  // running.
  framework::ReferencePool::Release(request);
}

void SceneSystem::OnLoadFailure(const framework::GameEventArgs& e) {
  const auto* args = EventAs<framework::LoadSceneFailureEventArgs>(e);
  if (!args) return;
  auto* request = framework::UserDataAs<SceneLoadRequest>(args->userData);
  if (!request) return;
  // Written whether or not the caller passed onFailed, and while the event still supplies the
  // scene's path and error text.
  engine::Log::Error("scene {} failed to load: {}", args->assetName, args->errorMessage);
  if (request->onFailed) engine::Guarded("SceneSystem.onFailed", [&] { request->onFailed(); });
  framework::ReferencePool::Release(request);
}

// Unlike the other two handlers this one doesn't release the request: the load is still running,
// and its final event needs the same object to find onLoaded or onFailed.
void SceneSystem::OnLoadUpdate(const framework::GameEventArgs& e) {
  const auto* args = EventAs<framework::LoadSceneUpdateEventArgs>(e);
  if (!args) return;
  auto* request = framework::UserDataAs<SceneLoadRequest>(args->userData);
  if (request && request->onProgress) engine::Guarded("SceneSystem.onProgress", [&] { request->onProgress(); });
}

}  // namespace game
