/*
 * Moves pooled objects between two containers per concrete type: a map of instances that are lent
 * out and a list of idle ones. Release finds the pool by the object's dynamic type, clears the
 * object and parks it, and the Acquire template in the header makes the opposite move. All state
 * sits in one static map that is used without a lock.
 */
#include "framework/reference/reference_pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/reference/type_name.h"

namespace framework {

std::unordered_map<std::type_index, ReferencePool::TypePool>& ReferencePool::Pools() {
  // A function-local static, so pooled objects can be acquired from any static context safely.
  static std::unordered_map<std::type_index, TypePool> pools;
  return pools;
}

ReferencePool::TypePool& ReferencePool::PoolOf(std::type_index type) { return Pools()[type]; }

void ReferencePool::Release(IReference* reference) {
  if (reference == nullptr) {
    engine::Log::Warning("ReferencePool: release of a null reference ignored");
    return;
  }
  // Dereferencing makes typeid report the concrete type, the same key that Acquire<T> used.
  const std::type_index type = typeid(*reference);
  // Uses find, because PoolOf would add an empty pool for a foreign type and GetAllInfos would
  // then list it.
  auto poolIt = Pools().find(type);
  if (poolIt == Pools().end()) {
    engine::Log::Error("ReferencePool: {0} was not acquired from the pool; release ignored", TypeName(type));
    return;
  }
  TypePool& pool = poolIt->second;
  auto it = pool.inUse.find(reference);
  if (it == pool.inUse.end()) {
    bool alreadyUnused = std::any_of(pool.unused.begin(), pool.unused.end(),
                                     [reference](const auto& p) { return p.get() == reference; });
    if (alreadyUnused) {
      engine::Log::Error("ReferencePool: {0} released twice; second release ignored", TypeName(type));
    } else {
      engine::Log::Error("ReferencePool: {0} was not acquired from the pool; release ignored", TypeName(type));
    }
    return;
  }
  // Ownership leaves the map before the erase, which would otherwise destroy the object.
  std::unique_ptr<IReference> instance = std::move(it->second);
  pool.inUse.erase(it);
  // A Clear that throws must not lose the instance or leave it counted as in use.
  engine::Guarded("ReferencePool: Clear", [&] { instance->Clear(); });
  pool.unused.push_back(std::move(instance));
  ++pool.releaseCount;
}

ReferencePoolInfo ReferencePool::GetInfo(std::type_index type) {
  ReferencePoolInfo info{type};
  auto it = Pools().find(type);
  if (it == Pools().end()) return info;
  info.usingCount = it->second.inUse.size();
  info.unusedCount = it->second.unused.size();
  info.acquireCount = it->second.acquireCount;
  info.releaseCount = it->second.releaseCount;
  return info;
}

std::vector<ReferencePoolInfo> ReferencePool::GetAllInfos() {
  std::vector<ReferencePoolInfo> infos;
  infos.reserve(Pools().size());
  for (const auto& [type, pool] : Pools()) infos.push_back(GetInfo(type));
  return infos;
}

void ReferencePool::ClearAll() {
  for (auto& [type, pool] : Pools()) {
    // Lent instances stay in inUse, so the counts can disagree afterwards: with 3 still lent out,
    // usingCount is 3 while acquireCount is 0.
    pool.unused.clear();
    pool.acquireCount = 0;
    pool.releaseCount = 0;
  }
}

}  // namespace framework
