#pragma once
// Loads and unloads scenes: scene files whose objects become root objects of the world. A load
// finishes in a later frame, once the scene file and every template it uses have arrived through
// the ResourceManager; it ends in the request's callbacks and a queued LoadSceneSuccess or
// LoadSceneFailure event. Unloading destroys the scene's root objects and gives its assets back.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/game_object.h"
#include "framework/reference/user_data.h"

namespace framework {

class EventPool;
class ResourceManager;
class SceneAsset;
class TemplateAsset;

struct LoadSceneCallbacks {
  std::function<void(const std::string& sceneAssetName, float duration, const UserData& userData)> success;
  std::function<void(const std::string& sceneAssetName, const std::string& error, const UserData& userData)> failure;
  /** progress 0..1: the share of the scene file and its templates that has arrived. */
  std::function<void(const std::string& sceneAssetName, float progress, const UserData& userData)> progress;
};

class SceneManager {
 public:
  SceneManager(ResourceManager& resources, EventPool& events);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  /** Starts loading a scene; loading one that is loaded or loading already fails. */
  void LoadScene(const std::string& assetPath, int priority = 0, UserData userData = {});
  void LoadScene(const std::string& assetPath, LoadSceneCallbacks callbacks, int priority = 0, UserData userData = {});
  /** Destroys a loaded scene's roots and fires UnloadSceneSuccess; a scene still loading is
   *  cancelled, its assets given back as they arrive. */
  void UnloadScene(const std::string& assetPath, const UserData& userData = {});

  bool SceneIsLoaded(const std::string& assetPath) const { return loaded.count(assetPath) > 0; }
  bool SceneIsLoading(const std::string& assetPath) const { return loading.count(assetPath) > 0; }
  std::vector<std::string> GetLoadedSceneNames() const;
  std::vector<std::string> GetLoadingSceneNames() const;
  /** The root objects a loaded scene made, in file order; empty for a scene not loaded. */
  std::vector<engine::GameObject*> GetSceneRoots(const std::string& assetPath) const;

  /** Reports the progress of scenes still loading (LoadSceneUpdate events, progress callbacks). */
  void Update();
  /** Destroys every loaded scene and drops the loads in flight. */
  void Shutdown();

 private:
  struct Loading {
    long serial = 0;
    LoadSceneCallbacks callbacks;
    UserData userData;
    int priority = 0;
    double startTime = 0;
    std::shared_ptr<SceneAsset> scene;
    std::map<std::string, std::shared_ptr<TemplateAsset>> templates;
    std::size_t templatesExpected = 0;
    std::string error;  // the first template that failed
    std::size_t templatesAnswered = 0;
    float reportedProgress = -1;
  };
  struct Loaded {
    std::shared_ptr<SceneAsset> scene;
    std::vector<std::shared_ptr<TemplateAsset>> templates;
    std::vector<engine::GameObject*> roots;
  };

  void OnSceneArrived(const std::string& path, long serial, std::shared_ptr<SceneAsset> scene);
  void OnTemplateAnswered(const std::string& path, long serial, const std::string& templatePath,
                          std::shared_ptr<TemplateAsset> asset, const std::string& error);
  void Finish(const std::string& path);
  void Fail(const std::string& path, const std::string& error, const LoadSceneCallbacks& callbacks,
            const UserData& userData);
  void Release(Loading& request);
  /** Builds the scene's objects; on an error the ones already built are destroyed and it throws. */
  std::vector<engine::GameObject*> Build(const std::string& path, Loading& request);

  ResourceManager& resources;
  EventPool& events;
  std::map<std::string, Loading> loading;
  std::map<std::string, Loaded> loaded;
  engine::Lifetime lifetime;  // load callbacks that arrive after the manager is gone do nothing
  long nextSerial = 0;
};

}  // namespace framework
