/*
 * Turns an asset path and a type into a shared, counted asset. Queued requests wait in pending
 * until Update sorts them and passes each to Resolve, which answers from the cache or calls
 * Produce to run a generator or read a file through the loader for the type. The maps cache and
 * cacheKeyOf mirror each other, one by key and one by object address, and must change together.
 * Failures travel as text in an Outcome with a null asset, so Update can report them without
 * exceptions.
 */
#include "framework/resource/resource_manager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/io/file_bytes.h"

namespace framework {
namespace fs = std::filesystem;

namespace {
// True when path is root itself or lies below it; both are already canonical.
bool IsInside(const fs::path& root, const fs::path& path) {
  // Compares whole path parts, not characters: /data/game2 is not inside /data/game, although the
  // text begins the same.
  auto r = root.begin(), p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (p == path.end() || *r != *p) return false;
  }
  return true;
}
}  // namespace

ResourceManager::ResourceManager() {
  RegisterLoader<TextAsset>([](const std::string&, const std::vector<uint8_t>& bytes) {
    return std::make_shared<TextAsset>(bytes);
  });
}

void ResourceManager::SetContentRoot(const std::string& dir) {
  std::error_code ec;
  fs::path canonical = fs::weakly_canonical(fs::absolute(dir, ec), ec);
  // Stored in canonical form because IsInside compares it part by part with resolved file paths.
  contentRoot = ec ? dir : canonical.string();
  if (!fs::is_directory(contentRoot, ec)) engine::Log::Warning("ResourceManager: content root {0} is not a folder", dir);
}

void ResourceManager::RegisterGenerator(const std::string& assetPath, Generator generator) {
  // Both checks throw before anything is stored, so a refused call leaves an earlier generator for
  // the path in place.
  if (std::string error = CheckSyntax(assetPath); !error.empty()) throw std::invalid_argument(error);
  if (!generator) throw std::invalid_argument(fmt::format("generator for {0} is empty", assetPath));
  // A replaced generator does not affect an asset already in the cache; Resolve keeps returning
  // that one until its last load is unloaded.
  generators[assetPath] = std::move(generator);
}

// Returns an empty string for a well-formed path, else the reason for refusal. It looks only at
// the text and never touches the disk.
std::string ResourceManager::CheckSyntax(const std::string& assetPath) {
  if (assetPath.empty()) return "empty asset path";
  // Some platforms treat a backslash as a separator, which the split at '/' below would miss, and
  // a NUL would cut the name short in system calls.
  if (assetPath.find('\0') != std::string::npos || assetPath.find('\\') != std::string::npos)
    return fmt::format("asset path \"{0}\" contains a forbidden character", assetPath);
  if (assetPath.front() == '/') return fmt::format("asset path \"{0}\" is absolute", assetPath);
  if (!assetPath.starts_with(AssetPrefix))
    return fmt::format("asset path \"{0}\" does not start with \"{1}\"", assetPath, AssetPrefix);
  std::string_view rest = std::string_view(assetPath).substr(AssetPrefix.size());
  if (rest.empty()) return fmt::format("asset path \"{0}\" names no asset", assetPath);
  while (true) {
    std::size_t slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    // "Assets/Game/A//b" gives the parts "A" and "", so it is refused; a trailing slash also
    // leaves an empty last part.
    if (segment.empty() || segment == "." || segment == "..")
      return fmt::format("asset path \"{0}\" has an empty, \".\" or \"..\" part", assetPath);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return {};
}

ResourceManager::ResolvedPath ResourceManager::ResolvePath(const std::string& assetPath) const {
  if (std::string error = CheckSyntax(assetPath); !error.empty()) return {{}, error};
  if (contentRoot.empty()) return {{}, fmt::format("no content root set to load \"{0}\"", assetPath)};
  // With the root /data, "Assets/Game/Setting/a.json" becomes /data/Setting/a.json.
  fs::path file = fs::path(contentRoot) / assetPath.substr(AssetPrefix.size());
  // A symbolic link inside the content may still point elsewhere: compare resolved paths.
  std::error_code ec;
  // The weak form accepts a file that does not exist, so a missing file passes here and is
  // reported as not found by Produce.
  fs::path resolved = fs::weakly_canonical(file, ec);
  if (ec || !IsInside(fs::path(contentRoot), resolved))
    return {{}, fmt::format("asset path \"{0}\" leads outside the content root", assetPath)};
  return {resolved.string(), {}};
}

bool ResourceManager::HasAsset(const std::string& assetPath) const {
  if (!CheckSyntax(assetPath).empty()) return false;
  // Generators are checked first, so a generated asset is found even when no content root is set.
  if (generators.count(assetPath)) return true;
  ResolvedPath resolved = ResolvePath(assetPath);
  std::error_code ec;
  return resolved.error.empty() && fs::is_regular_file(resolved.file, ec);
}

ResourceManager::Outcome ResourceManager::Resolve(const std::string& assetPath, std::type_index type,
                                                  bool (*isA)(const Asset*)) {
  // The type is part of the key, so one path loaded as two types from a file gives two separate
  // assets with separate counts.
  CacheKey key{assetPath, type};
  if (auto it = cache.find(key); it != cache.end()) {
    ++it->second.refCount;
    return {it->second.asset, {}};
  }
  Outcome outcome = Produce(assetPath, type, isA);
  if (!outcome.asset) return outcome;
  // Fills the path only when the loader or generator left it empty, so a path set by either is
  // kept.
  if (outcome.asset->path.empty()) outcome.asset->path = assetPath;
  // A generator may hand out one shared object under two types; count it under the first key.
  if (!cacheKeyOf.count(outcome.asset.get())) {
    cache[key] = {outcome.asset, 1};
    cacheKeyOf.emplace(outcome.asset.get(), key);
  } else {
    // If one object is loaded as A and then as B, A's entry goes to 2 and B gets none. Two unloads
    // of the object then remove it.
    ++cache[cacheKeyOf.at(outcome.asset.get())].refCount;
  }
  return outcome;
}

ResourceManager::Outcome ResourceManager::Produce(const std::string& assetPath, std::type_index type,
                                                  bool (*isA)(const Asset*)) {
  Outcome outcome;
  // Drops any asset already made, because callers take a null asset as the sign of failure. With
  // badPath set, LoadAssetNow throws std::invalid_argument instead of std::runtime_error.
  auto fail = [&](std::string error, bool badPath = false) {
    outcome.asset.reset();
    outcome.error = std::move(error);
    outcome.badPath = badPath;
    return outcome;
  };
  if (std::string error = CheckSyntax(assetPath); !error.empty()) return fail(error, true);

  // A generator takes precedence over a file at the same path, and needs neither a content root
  // nor a loader.
  if (auto gen = generators.find(assetPath); gen != generators.end()) {
    try {
      outcome.asset = gen->second();
    } catch (const std::exception& e) {
      return fail(fmt::format("generating \"{0}\" failed: {1}", assetPath, e.what()));
    } catch (...) {
      return fail(fmt::format("generating \"{0}\" failed", assetPath));
    }
    if (!outcome.asset) return fail(fmt::format("generator of \"{0}\" made nothing", assetPath));
  } else {
    ResolvedPath resolved = ResolvePath(assetPath);
    if (!resolved.error.empty()) return fail(resolved.error, true);
    // The match is on the exact type: a loader registered for a base class does not serve a
    // derived one.
    auto loader = loaders.find(type);
    if (loader == loaders.end())
      return fail(fmt::format("no loader for {0} to load \"{1}\"", TypeName(type), assetPath));
    std::error_code ec;
    if (!fs::is_regular_file(resolved.file, ec))
      return fail(fmt::format("asset \"{0}\" not found (no file {1})", assetPath, resolved.file));
    std::vector<uint8_t> bytes;
    if (!ReadFileBytes(resolved.file, bytes)) return fail(fmt::format("reading \"{0}\" failed", assetPath));
    try {
      outcome.asset = loader->second(assetPath, bytes);
    } catch (const std::exception& e) {
      return fail(fmt::format("loading \"{0}\" as {1} failed: {2}", assetPath, TypeName(type), e.what()));
    } catch (...) {
      return fail(fmt::format("loading \"{0}\" as {1} failed", assetPath, TypeName(type)));
    }
    if (!outcome.asset) return fail(fmt::format("loader of {0} made nothing from \"{1}\"", TypeName(type), assetPath));
  }
  // A generator returns a plain Asset, so its real type is known only now. Without this check the
  // static_pointer_cast in LoadAsset and LoadAssetNow would treat the object as a T it is not.
  if (!isA(outcome.asset.get())) {
    const Asset& made = *outcome.asset;
    return fail(fmt::format("asset \"{0}\" is a {1}, not a {2}", assetPath, TypeName(typeid(made)), TypeName(type)));
  }
  return outcome;
}

void ResourceManager::UnloadAsset(const std::shared_ptr<Asset>& asset) {
  if (!asset) return;
  auto keyIt = cacheKeyOf.find(asset.get());
  if (keyIt == cacheKeyOf.end()) {
    engine::Log::Warning("ResourceManager: unload of \"{0}\", which is not loaded, ignored", asset->path);
    return;
  }
  auto entry = cache.find(keyIt->second);
  // Each successful load needs its own unload: after three loads the count goes 3, 2, 1, and only
  // the third call gets past this line.
  if (--entry->second.refCount > 0) return;
  // This drops only the manager's share; anyone still holding the shared_ptr keeps the asset
  // alive.
  cache.erase(entry);
  cacheKeyOf.erase(keyIt);
}

void ResourceManager::InitResources(std::function<void()> onComplete) {
  std::error_code ec;
  if (contentRoot.empty() || !fs::is_directory(contentRoot, ec))
    engine::Log::Error("ResourceManager: content root \"{0}\" is missing; every load will fail", contentRoot);
  // Queued even when the root is missing, so onComplete does not prove that files can be loaded.
  if (onComplete) initCallbacks.push_back(std::move(onComplete));
}

void ResourceManager::Update() {
  if (!initCallbacks.empty()) {
    std::vector<std::function<void()>> callbacks;
    // Swapping first lets a callback call InitResources again without changing the list being
    // walked; the new callback waits for the next Update.
    callbacks.swap(initCallbacks);
    for (auto& callback : callbacks) engine::Guarded("ResourceManager: resources ready callback", callback);
  }
  if (pending.empty()) return;
  // Loads requested by the callbacks below wait for the next Update.
  std::vector<Request> batch;
  // Taken after the callbacks above have run, so loads they request are still served in this
  // Update.
  batch.swap(pending);
  // The sort must be stable to keep request order among equals: priorities 0, 5, 0 are served as
  // second, first, third.
  std::stable_sort(batch.begin(), batch.end(),
                   [](const Request& a, const Request& b) { return a.priority > b.priority; });
  for (Request& request : batch) {
    Outcome outcome = Resolve(request.assetPath, request.type, request.isA);
    float duration = static_cast<float>(Now() - request.requestTime);
    if (outcome.asset) {
      // Needs no null check, unlike failure below: LoadAsset wraps the success callback in a
      // lambda that tests it. The load is counted even if the caller gave no callback.
      engine::Guarded("ResourceManager: load success callback",
                      [&] { request.success(outcome.asset, duration, request.userData); });
      continue;
    }
    engine::Log::Error("ResourceManager: {0}", outcome.error);
    if (request.failure) {
      engine::Guarded("ResourceManager: load failure callback",
                      [&] { request.failure(request.assetPath, outcome.error, request.userData); });
    }
  }
}

void ResourceManager::Shutdown() {
  if (!pending.empty()) engine::Log::Info("ResourceManager: {0} pending loads dropped at shutdown", pending.size());
  // Loaders, generators and the content root survive, so the manager can load again afterwards. An
  // asset unloaded after this point is no longer known and only causes a warning.
  pending.clear();
  initCallbacks.clear();
  cache.clear();
  cacheKeyOf.clear();
}

double ResourceManager::Now() { return engine::Time::UnscaledTime(); }

}  // namespace framework
