/*
 * Loads scenes in two waves: first the scene file, then the templates it names, and builds the
 * root objects once the last template has answered. A scene in progress sits in loading under its
 * path and moves to loaded in Finish. Callbacks from the ResourceManager carry the serial of their
 * request, so an answer to a cancelled load is recognised and its asset given back. Each asset
 * that arrives counts as one load and must be unloaded once, by Release, UnloadScene or Shutdown.
 * Outcomes go to the caller's callback first and then out as an event.
 */
#include "framework/scene/scene_manager.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_manager.h"
#include "framework/scene/scene_asset.h"
#include "framework/templates/template_asset.h"
#include "framework/templates/template_builder.h"

namespace framework {

SceneManager::SceneManager(ResourceManager& resources, EventPool& events) : resources(resources), events(events) {
  // Without these two loaders the ResourceManager would refuse both waves with a "no loader"
  // error.
  SceneAsset::RegisterLoader(resources);
  TemplateAsset::RegisterLoader(resources);
}

SceneManager::~SceneManager() {
  // Gives assets back through the resources reference, so the ResourceManager must outlive this
  // object.
  Shutdown();
}

void SceneManager::LoadScene(const std::string& assetPath, int priority, UserData userData) {
  LoadScene(assetPath, LoadSceneCallbacks{}, priority, std::move(userData));
}

void SceneManager::LoadScene(const std::string& assetPath, LoadSceneCallbacks callbacks, int priority,
                             UserData userData) {
  if (SceneIsLoaded(assetPath) || SceneIsLoading(assetPath)) {
    // Reported inside this call, unlike other outcomes, which come in a later Update. The scene
    // already loaded or loading is left as it is.
    Fail(assetPath, fmt::format("scene '{0}' is already {1}", assetPath, SceneIsLoaded(assetPath) ? "loaded" : "loading"),
         callbacks, userData);
    return;
  }
  Loading& request = loading[assetPath];
  // Tells apart two loads of one path: load (1), unload, load again (2). The answer to 1 finds
  // serial 2 in the map and is not taken for the new load.
  request.serial = ++nextSerial;
  request.callbacks = std::move(callbacks);
  request.userData = std::move(userData);
  request.priority = priority;
  request.startTime = engine::Time::UnscaledTime();
  long serial = request.serial;
  // The callbacks are held by the ResourceManager and may run after this object is gone. They test
  // the token before touching any member, and use the separate res pointer to give the asset back.
  engine::LifetimeToken life = lifetime.Token();
  ResourceManager* res = &resources;
  LoadAssetCallbacks<SceneAsset> load;
  load.success = [this, life, res, assetPath, serial](std::shared_ptr<SceneAsset> scene, float, const UserData&) {
    if (!life.Alive()) {
      res->UnloadAsset(scene);
      return;
    }
    OnSceneArrived(assetPath, serial, std::move(scene));
  };
  load.failure = [this, life, assetPath, serial](const std::string&, const std::string& error, const UserData&) {
    if (!life.Alive()) return;
    auto it = loading.find(assetPath);
    if (it == loading.end() || it->second.serial != serial) return;
    Loading request = std::move(it->second);
    // Erased before Fail runs, so a failure callback can call LoadScene for the same path without
    // being told it is still loading.
    loading.erase(it);
    Fail(assetPath, error, request.callbacks, request.userData);
  };
  resources.LoadAsset<SceneAsset>(assetPath, std::move(load), priority);
}

void SceneManager::OnSceneArrived(const std::string& path, long serial, std::shared_ptr<SceneAsset> scene) {
  auto it = loading.find(path);
  if (it == loading.end() || it->second.serial != serial) {
    resources.UnloadAsset(scene);  // unloaded while it was loading
    return;
  }
  Loading& request = it->second;
  request.scene = std::move(scene);
  std::vector<std::string> templates = request.scene->TemplatePaths();
  // The full count is set before the first request, since OnTemplateAnswered compares against it
  // to detect the last answer.
  request.templatesExpected = templates.size();
  // With no templates there would be no answer to trigger Finish, and the scene would stay in
  // loading.
  if (templates.empty()) {
    Finish(path);
    return;
  }
  engine::LifetimeToken life = lifetime.Token();
  ResourceManager* res = &resources;
  for (const std::string& templatePath : templates) {
    LoadAssetCallbacks<TemplateAsset> load;
    load.success = [this, life, res, path, serial, templatePath](std::shared_ptr<TemplateAsset> asset, float,
                                                                 const UserData&) {
      if (!life.Alive()) {
        res->UnloadAsset(asset);
        return;
      }
      OnTemplateAnswered(path, serial, templatePath, std::move(asset), "");
    };
    load.failure = [this, life, path, serial, templatePath](const std::string&, const std::string& error,
                                                            const UserData&) {
      if (!life.Alive()) return;
      OnTemplateAnswered(path, serial, templatePath, nullptr, error);
    };
    // Only queues the load, so no answer can erase the request during this loop. The templates are
    // served no earlier than the next ResourceManager Update.
    resources.LoadAsset<TemplateAsset>(templatePath, std::move(load), request.priority);
  }
}

void SceneManager::OnTemplateAnswered(const std::string& path, long serial, const std::string& templatePath,
                                      std::shared_ptr<TemplateAsset> asset, const std::string& error) {
  auto it = loading.find(path);
  if (it == loading.end() || it->second.serial != serial) {
    if (asset) resources.UnloadAsset(asset);
    return;
  }
  Loading& request = it->second;
  // Failures count as answers too. If the second of three templates fails, Finish still waits for
  // the third, and Release then unloads the two that arrived. Only the first error is kept for the
  // message.
  ++request.templatesAnswered;
  if (asset)
    request.templates[templatePath] = std::move(asset);
  else if (request.error.empty())
    request.error = fmt::format("scene '{0}': template '{1}' did not load: {2}", path, templatePath, error);
  if (request.templatesAnswered == request.templatesExpected) Finish(path);
}

void SceneManager::Finish(const std::string& path) {
  auto it = loading.find(path);
  // The request moves out and its entry is erased before any callback runs, so callbacks no longer
  // see the path as loading.
  Loading request = std::move(it->second);
  loading.erase(it);
  std::string error = request.error;
  std::vector<engine::GameObject*> roots;
  if (error.empty()) {
    try {
      roots = Build(path, request);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!error.empty()) {
    Release(request);
    Fail(path, error, request.callbacks, request.userData);
    return;
  }
  // Recorded before the success callback, which may therefore query the scene or unload it.
  Loaded& scene = loaded[path];
  scene.scene = std::move(request.scene);
  // The scene holds its templates until it is unloaded, even though its objects are already built.
  for (auto& [templatePath, asset] : request.templates) scene.templates.push_back(std::move(asset));
  scene.roots = std::move(roots);
  // Measured from the LoadScene call, so it spans both waves.
  auto duration = static_cast<float>(engine::Time::UnscaledTime() - request.startTime);
  if (request.callbacks.success)
    engine::Guarded("LoadScene success", [&] { request.callbacks.success(path, duration, request.userData); });
  events.Fire(this, LoadSceneSuccessEventArgs::Create(path, duration, request.userData));
}

std::vector<engine::GameObject*> SceneManager::Build(const std::string& path, Loading& request) {
  std::vector<engine::GameObject*> roots;
  try {
    for (const SceneAsset::Entry& entry : request.scene->Entries()) {
      // The lookup with at() finds every template, because Finish calls Build only when no
      // template failed.
      TemplateInstance instance = entry.inlineObject
                                      ? TemplateBuilder::Build(*entry.inlineObject, nullptr, path)
                                      : request.templates.at(entry.templatePath)->Instantiate(nullptr);
      // Recorded before the overrides are applied, so the catch below also destroys this root if
      // one of them throws.
      roots.push_back(instance.root);
      engine::Transform& t = instance.root->GetTransform();
      if (entry.name) instance.root->SetName(*entry.name);
      if (entry.position) t.SetLocalPosition(*entry.position);
      if (entry.rotation) t.SetLocalEulerAngles(*entry.rotation);
      if (entry.scale) t.SetLocalScale(*entry.scale);
      if (entry.active) instance.root->SetActive(*entry.active);
    }
  } catch (...) {
    // A scene is built whole or not at all: the finished roots go, and the rethrown error reaches
    // Finish, which reports it.
    for (engine::GameObject* root : roots) engine::GameObject::Destroy(root);
    throw;
  }
  return roots;
}

// Does not touch the loading map. Callers with a request of their own erase its entry first; the
// duplicate check in LoadScene leaves the other request's entry in place.
void SceneManager::Fail(const std::string& path, const std::string& error, const LoadSceneCallbacks& callbacks,
                        const UserData& userData) {
  engine::Log::Warning("load scene '{0}' failed: {1}", path, error);
  if (callbacks.failure) engine::Guarded("LoadScene failure", [&] { callbacks.failure(path, error, userData); });
  events.Fire(this, LoadSceneFailureEventArgs::Create(path, error, userData));
}

void SceneManager::Release(Loading& request) {
  // Gives back only what has arrived so far and empties the request, so a second call would unload
  // nothing twice.
  for (auto& [templatePath, asset] : request.templates) resources.UnloadAsset(asset);
  request.templates.clear();
  if (request.scene) resources.UnloadAsset(request.scene);
  request.scene.reset();
}

void SceneManager::UnloadScene(const std::string& assetPath, const UserData& userData) {
  // Cancels a load in progress silently: neither the success nor the failure callback runs, and no
  // event is fired.
  if (auto it = loading.find(assetPath); it != loading.end()) {
    Release(it->second);  // what arrives later is given back by the arrival handlers
    loading.erase(it);
    return;
  }
  auto it = loaded.find(assetPath);
  if (it == loaded.end()) {
    engine::Log::Warning("unload scene '{0}': the scene is not loaded", assetPath);
    return;
  }
  Loaded scene = std::move(it->second);
  // Removed from the map before its objects are destroyed, so code running during the teardown no
  // longer finds the scene as loaded.
  loaded.erase(it);
  const auto& worldRoots = engine::World::Get().Roots();
  for (engine::GameObject* root : scene.roots) {
    // A root the game destroyed itself, or re-parented under an object of its own, is not ours to destroy.
    if (std::find(worldRoots.begin(), worldRoots.end(), root) != worldRoots.end()) engine::GameObject::Destroy(root);
  }
  for (auto& asset : scene.templates) resources.UnloadAsset(asset);
  resources.UnloadAsset(scene.scene);
  events.Fire(this, UnloadSceneSuccessEventArgs::Create(assetPath, userData));
}

std::vector<std::string> SceneManager::GetLoadedSceneNames() const {
  std::vector<std::string> names;
  for (const auto& [path, scene] : loaded) names.push_back(path);
  return names;
}

std::vector<std::string> SceneManager::GetLoadingSceneNames() const {
  std::vector<std::string> names;
  for (const auto& [path, request] : loading) names.push_back(path);
  return names;
}

std::vector<engine::GameObject*> SceneManager::GetSceneRoots(const std::string& assetPath) const {
  auto it = loaded.find(assetPath);
  // The list is a copy made as the scene was built. Roots the game has destroyed since are still
  // in it, so callers must not assume every pointer is live.
  return it == loaded.end() ? std::vector<engine::GameObject*>{} : it->second.roots;
}

void SceneManager::Update() {
  for (auto& entry : loading) {
    // Plain names, not structured bindings: the browser build's clang cannot capture those.
    const std::string& path = entry.first;
    auto& request = entry.second;
    // The scene file counts as one part and each template as another. With three templates,
    // progress is 1/4 = 0.25 once the file is in and 0.75 after two answers; the last answer
    // removes the entry, so the success callback marks the end.
    float parts = 1.0f + static_cast<float>(request.templatesExpected);
    float arrived = (request.scene ? 1.0f : 0.0f) + static_cast<float>(request.templatesAnswered);
    float progress = request.scene && request.templatesExpected == 0 ? 1.0f : arrived / parts;
    // Equal counts give exactly the same float, so an Update in which nothing arrived reports
    // nothing.
    if (progress == request.reportedProgress) continue;
    request.reportedProgress = progress;
    if (request.callbacks.progress)
      engine::Guarded("LoadScene progress", [&] { request.callbacks.progress(path, progress, request.userData); });
    events.Fire(this, LoadSceneUpdateEventArgs::Create(path, progress, request.userData));
  }
}

void SceneManager::Shutdown() {
  // Answers that come in later find no entry and hand their assets back. Neither this loop nor the
  // one below runs callbacks or fires events.
  for (auto& [path, request] : loading) Release(request);
  loading.clear();
  std::vector<std::string> names = GetLoadedSceneNames();
  const auto& worldRoots = engine::World::Get().Roots();
  for (const std::string& name : names) {
    Loaded& scene = loaded[name];
    // As in UnloadScene, only roots still at the top level of the world are destroyed.
    for (engine::GameObject* root : scene.roots)
      if (std::find(worldRoots.begin(), worldRoots.end(), root) != worldRoots.end()) engine::GameObject::Destroy(root);
    for (auto& asset : scene.templates) resources.UnloadAsset(asset);
    resources.UnloadAsset(scene.scene);
  }
  loaded.clear();
}

}  // namespace framework
