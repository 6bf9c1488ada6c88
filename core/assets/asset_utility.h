#pragma once
// Loads game assets by their path below "Assets/Game/" through the framework's resource loader,
// with request ids that a caller can cancel. A cancelled request still completes in the loader;
// the asset that then arrives is handed straight back. A load that fails is logged and completes
// with nullptr, so no caller or awaiting task is left waiting for an asset that will never come.
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/assets/asset_path.h"
#include "core/assets/sprite_asset.h"
#include "engine/core/log.h"
#include "framework/resource/resource_manager.h"
#include "framework/task/cancellation_token.h"
#include "framework/task/task.h"

namespace game {

class AssetUtility {
 public:
  template <typename T>
  using Callback = std::function<void(std::shared_ptr<T>)>;

  /** Loads GetGameAsset(path) as T and calls callback with it, or with nullptr if the load failed.
   *  Returns the request id, or -1 (loading nothing) without a callback or without a loader. */
  template <typename T>
  static int LoadAsset(const std::string& path, Callback<T> callback) {
    return Request<T>(AssetPath::GetGameAsset(path), std::move(callback));
  }

  /** Loads the sprite GetSpriteAsset(name); the same as LoadAsset otherwise. A sprite drawn by the
   *  game at load time (in engine::SpriteRegistry) is served under that path when no file is there. */
  static int LoadSprite(const std::string& name, Callback<SpriteAsset> callback);

  /** Stops a request from calling back; an asset still arriving for it is unloaded. */
  static void CancelLoad(int requestId) { LiveRequests().erase(requestId); }
  /** True while the request is neither completed nor cancelled. */
  static bool IsLoading(int requestId) { return LiveRequests().contains(requestId); }
  /** Hands a loaded asset back to the loader; nothing for nullptr or without a loader. */
  static void UnloadAsset(const std::shared_ptr<framework::Asset>& asset);

  /** Awaitable LoadAsset: the asset, or nullptr when the load failed. When the token is cancelled
   *  before the asset arrives the wait ends with nullptr and the asset is unloaded on arrival;
   *  one arriving after cancellation was requested is unloaded too. */
  template <typename T>
  static framework::Task<std::shared_ptr<T>> LoadAssetAsync(std::string path, framework::CancellationToken token = {}) {
    struct State {
      bool done = false;
      std::shared_ptr<T> asset;
    };
    auto state = std::make_shared<State>();
    const int id = LoadAsset<T>(path, [state](std::shared_ptr<T> asset) {
      state->asset = std::move(asset);
      state->done = true;
    });
    if (id < 0) co_return nullptr;
    // A task destroyed while waiting (cancelled by its scheduler) must not leave a live request.
    struct CancelOnExit {
      int id;
      ~CancelOnExit() { CancelLoad(id); }
    } cancelOnExit{id};
    auto arrived = [state, token] { return state->done || token.IsCancellationRequested(); };
    co_await framework::WaitUntil(arrived);
    if (token.IsCancellationRequested()) {
      UnloadAsset(std::exchange(state->asset, nullptr));
      co_return nullptr;
    }
    co_return std::move(state->asset);
  }

  /** The resource loader of the running framework, or nullptr when there is none. */
  static framework::ResourceManager* Resources();
  /** Forgets every live request and restarts the ids at 0 (tests). */
  static void Reset();

 protected:
  template <typename T>
  static int Request(const std::string& assetPath, Callback<T> callback) {
    if (!callback) return -1;
    framework::ResourceManager* resources = Resources();
    if (resources == nullptr) {
      engine::Log::Error("AssetUtility: no resource loader to load \"{0}\"", assetPath);
      return -1;
    }
    const int id = nextRequestId++;
    LiveRequests().insert(id);
    framework::LoadAssetCallbacks<T> callbacks;
    callbacks.success = [id, callback](std::shared_ptr<T> asset, float, const framework::UserData&) {
      if (LiveRequests().erase(id) == 0) {
        UnloadAsset(asset);
        return;
      }
      engine::Guarded("AssetUtility load callback", [&] { callback(std::move(asset)); });
    };
    callbacks.failure = [id, callback](const std::string& path, const std::string& error, const framework::UserData&) {
      engine::Log::Error("AssetUtility: loading \"{0}\" failed: {1}", path, error);
      if (LiveRequests().erase(id) == 0) return;
      engine::Guarded("AssetUtility load callback", [&] { callback(nullptr); });
    };
    resources->LoadAsset<T>(assetPath, std::move(callbacks));
    return id;
  }

 private:
  static std::unordered_set<int>& LiveRequests();
  static inline int nextRequestId = 0;
};

}  // namespace game
