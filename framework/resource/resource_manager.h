#pragma once
// Loads assets by asset path and type. A load is queued and finishes during a later Update on
// the main thread, never inside the LoadAsset call, and it always ends in exactly one of the two
// callbacks. Asset paths are outside input: only paths below "Assets/Game/" that stay inside the
// content root are read. Loaded assets are shared and cached by (path, type) with a count of
// loads, which UnloadAsset counts down.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/reference/type_name.h"
#include "framework/reference/user_data.h"
#include "framework/resource/asset.h"
#include "framework/resource/text_asset.h"

namespace framework {

template <typename T>
struct LoadAssetCallbacks {
  /** The asset, the seconds since the request (unscaled), the request's user data. */
  std::function<void(std::shared_ptr<T> asset, float duration, const UserData& userData)> success;
  /** The asset path, a message saying what went wrong, the request's user data. */
  std::function<void(const std::string& assetPath, const std::string& error, const UserData& userData)> failure;
};

class ResourceManager {
 public:
  template <typename T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& path, const std::vector<uint8_t>& bytes)>;
  using Generator = std::function<std::shared_ptr<Asset>()>;

  /** The prefix every asset path starts with; the rest is relative to the content root. */
  static constexpr std::string_view AssetPrefix = "Assets/Game/";

  ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  /** The folder that "Assets/Game/" stands for. */
  void SetContentRoot(const std::string& dir);
  const std::string& ContentRoot() const { return contentRoot; }

  /** How files become assets of type T: fn gets the asset path and the file's bytes. A loader
   *  registered again for the same type replaces the old one (TextAsset has a default). */
  template <typename T>
  void RegisterLoader(Loader<T> loader) {
    static_assert(std::is_base_of_v<Asset, T>, "assets derive from framework::Asset");
    loaders[typeid(T)] = [fn = std::move(loader)](const std::string& path, const std::vector<uint8_t>& bytes) {
      return std::shared_ptr<Asset>(fn(path, bytes));
    };
  }
  /** An asset made by code (procedural mesh, sprite, sound) under an asset path with no file. */
  void RegisterGenerator(const std::string& assetPath, Generator generator);

  /** Queues a load of assetPath as T; higher priority is served first, equal priorities in request
   *  order. The callbacks run in a later Update. */
  template <typename T>
  void LoadAsset(const std::string& assetPath, LoadAssetCallbacks<T> callbacks, int priority = 0,
                 UserData userData = {}) {
    static_assert(std::is_base_of_v<Asset, T>, "assets derive from framework::Asset");
    Request request;
    request.serial = nextSerial++;
    request.assetPath = assetPath;
    request.type = typeid(T);
    request.priority = priority;
    request.userData = std::move(userData);
    request.requestTime = Now();
    request.isA = &IsA<T>;
    request.success = [cb = std::move(callbacks.success)](std::shared_ptr<Asset> asset, float duration,
                                                          const UserData& data) {
      if (cb) cb(std::static_pointer_cast<T>(std::move(asset)), duration, data);
    };
    request.failure = std::move(callbacks.failure);
    pending.push_back(std::move(request));
  }

  /** Loads at once (tools and tests). Throws std::invalid_argument for a bad path, std::runtime_error
   *  for a missing file or a failed loader. Counts as one load, like LoadAsset. */
  template <typename T>
  std::shared_ptr<T> LoadAssetNow(const std::string& assetPath) {
    static_assert(std::is_base_of_v<Asset, T>, "assets derive from framework::Asset");
    Outcome outcome = Resolve(assetPath, typeid(T), &IsA<T>);
    if (!outcome.asset) {
      if (outcome.badPath) throw std::invalid_argument(outcome.error);
      throw std::runtime_error(outcome.error);
    }
    return std::static_pointer_cast<T>(outcome.asset);
  }

  /** Drops one load of the asset; the cache lets go of it when no load is left. */
  void UnloadAsset(const std::shared_ptr<Asset>& asset);
  /** True when assetPath is a valid path and a file or a generator exists for it. */
  bool HasAsset(const std::string& assetPath) const;
  /** The number of loads of (assetPath, T) not yet unloaded; 0 when it is not cached. */
  template <typename T>
  int ReferenceCount(const std::string& assetPath) const {
    auto it = cache.find({assetPath, typeid(T)});
    return it == cache.end() ? 0 : it->second.refCount;
  }
  std::size_t CachedCount() const { return cache.size(); }
  std::size_t PendingCount() const { return pending.size(); }

  /** Checks the content root, then calls onComplete in a later Update. */
  void InitResources(std::function<void()> onComplete);

  /** Completes every load requested before this call, by priority then request order. */
  void Update();
  /** Drops pending loads without calling back and empties the cache. */
  void Shutdown();

  /** The file an asset path stands for, or a message saying why the path is refused. */
  struct ResolvedPath {
    std::string file;
    std::string error;
  };
  ResolvedPath ResolvePath(const std::string& assetPath) const;

 private:
  using AnyLoader = std::function<std::shared_ptr<Asset>(const std::string&, const std::vector<uint8_t>&)>;
  struct Request {
    long serial = 0;
    std::string assetPath;
    std::type_index type = typeid(void);
    int priority = 0;
    UserData userData;
    double requestTime = 0;
    bool (*isA)(const Asset*) = nullptr;
    std::function<void(std::shared_ptr<Asset>, float, const UserData&)> success;
    std::function<void(const std::string&, const std::string&, const UserData&)> failure;
  };
  struct Outcome {
    std::shared_ptr<Asset> asset;
    std::string error;
    bool badPath = false;
  };
  struct CacheEntry {
    std::shared_ptr<Asset> asset;
    int refCount = 0;
  };
  using CacheKey = std::pair<std::string, std::type_index>;

  template <typename T>
  static bool IsA(const Asset* asset) {
    return dynamic_cast<const T*>(asset) != nullptr;
  }
  /** Finds or makes (assetPath, type) and counts one load of it. */
  Outcome Resolve(const std::string& assetPath, std::type_index type, bool (*isA)(const Asset*));
  Outcome Produce(const std::string& assetPath, std::type_index type, bool (*isA)(const Asset*));
  static std::string CheckSyntax(const std::string& assetPath);
  static double Now();

  std::string contentRoot;
  std::unordered_map<std::type_index, AnyLoader> loaders;
  std::unordered_map<std::string, Generator> generators;
  std::map<CacheKey, CacheEntry> cache;
  std::unordered_map<const Asset*, CacheKey> cacheKeyOf;
  std::vector<Request> pending;
  std::vector<std::function<void()>> initCallbacks;
  long nextSerial = 0;
};

}  // namespace framework
