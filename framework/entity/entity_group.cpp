/*
 * Answers queries over a group's pool, where one vector owns shown and hidden instances alike and
 * the inUse flag alone tells them apart.
 */
#include "framework/entity/entity_group.h"

namespace framework {

EntityGroup::EntityGroup(std::string name, float autoReleaseInterval, int capacity, float expireTime, int priority)
    : name(std::move(name)),
      autoReleaseInterval(autoReleaseInterval),
      capacity(capacity),
      expireTime(expireTime),
      priority(priority) {}

std::vector<Entity*> EntityGroup::GetAllEntities() const {
  std::vector<Entity*> result;
  for (const auto& instance : instances)
    if (instance->inUse) result.push_back(instance.get());
  return result;
}

int EntityGroup::EntityCount() const {
  int count = 0;
  for (const auto& instance : instances) count += instance->inUse ? 1 : 0;
  return count;
}

// Only picks the instance; ShowInstance marks it in use. Of two hidden at 3.0 and 5.0 the latter
// wins, and on equal times the one later in the list.
Entity* EntityGroup::TakeUnused(const std::string& assetName) {
  Entity* best = nullptr;
  for (const auto& instance : instances)
    if (!instance->inUse && instance->assetName == assetName && (!best || instance->lastUseTime >= best->lastUseTime))
      best = instance.get();
  return best;
}

}  // namespace framework
