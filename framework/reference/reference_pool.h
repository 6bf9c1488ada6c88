#pragma once
// Recycles IReference objects by concrete type. The pool owns every instance it made; a caller
// borrows one with Acquire and hands it back with Release. Main thread only.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/reference/reference.h"

namespace framework {

struct ReferencePoolInfo {
  std::type_index type;
  std::size_t usingCount = 0;    // acquired and not yet released
  std::size_t unusedCount = 0;   // released and waiting for reuse
  std::size_t acquireCount = 0;  // Acquire calls since the last ClearAll
  std::size_t releaseCount = 0;  // successful Release calls since the last ClearAll
};

class ReferencePool {
 public:
  /** A released instance of exactly T if there is one, else a new T. */
  template <typename T>
  static T* Acquire() {
    static_assert(std::is_base_of_v<IReference, T>, "pooled types derive from IReference");
    static_assert(std::is_default_constructible_v<T>, "pooled types are default constructible");
    TypePool& pool = PoolOf(typeid(T));
    ++pool.acquireCount;
    std::unique_ptr<IReference> instance;
    if (!pool.unused.empty()) {
      instance = std::move(pool.unused.back());
      pool.unused.pop_back();
    } else {
      instance = std::make_unique<T>();
    }
    auto* raw = static_cast<T*>(instance.get());
    pool.inUse.emplace(raw, std::move(instance));
    return raw;
  }

  /** Clears the object and keeps it for reuse. Releasing twice, or releasing an object the pool
   *  did not hand out, is logged and otherwise ignored, so the pool never holds one object twice. */
  static void Release(IReference* reference);

  template <typename T>
  static ReferencePoolInfo GetInfo() {
    return GetInfo(typeid(T));
  }
  static ReferencePoolInfo GetInfo(std::type_index type);
  /** One entry per type the pool has seen. */
  static std::vector<ReferencePoolInfo> GetAllInfos();

  /** Frees every unused instance and resets the counters. Instances still in use stay owned by
   *  the pool and can be released later as usual. */
  static void ClearAll();

 private:
  struct TypePool {
    std::vector<std::unique_ptr<IReference>> unused;
    std::unordered_map<IReference*, std::unique_ptr<IReference>> inUse;
    std::size_t acquireCount = 0;
    std::size_t releaseCount = 0;
  };
  static TypePool& PoolOf(std::type_index type);
  static std::unordered_map<std::type_index, TypePool>& Pools();
};

}  // namespace framework
