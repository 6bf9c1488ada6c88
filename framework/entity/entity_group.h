#pragma once
// A named set of entity instances with a pool: hidden instances wait to be shown again and are
// destroyed when unused for longer than the expire time, or when the group holds more instances
// than its capacity (unused ones first, oldest first). In-use instances are never destroyed.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "framework/entity/entity.h"

namespace framework {

class EntityGroup {
 public:
  const std::string& Name() const { return name; }
  float InstanceAutoReleaseInterval() const { return autoReleaseInterval; }
  void SetInstanceAutoReleaseInterval(float seconds) { autoReleaseInterval = seconds; }
  int InstanceCapacity() const { return capacity; }
  void SetInstanceCapacity(int value) { capacity = value; }
  float InstanceExpireTime() const { return expireTime; }
  void SetInstanceExpireTime(float seconds) { expireTime = seconds; }
  int InstancePriority() const { return priority; }
  void SetInstancePriority(int value) { priority = value; }

  /** The entities shown in this group. */
  std::vector<Entity*> GetAllEntities() const;
  int EntityCount() const;
  /** Shown and hidden instances together. */
  int InstanceCount() const { return static_cast<int>(instances.size()); }
  /** The object the group's entities live under while not attached to another entity. */
  engine::GameObject* Object() const { return object; }

 private:
  friend class EntityManager;
  EntityGroup(std::string name, float autoReleaseInterval, int capacity, float expireTime, int priority);
  /** The most recently hidden unused instance of assetName, or null. */
  Entity* TakeUnused(const std::string& assetName);

  std::string name;
  float autoReleaseInterval;
  int capacity;
  float expireTime;
  int priority;
  double nextReleaseCheck = 0;
  engine::GameObject* object = nullptr;
  std::vector<std::unique_ptr<Entity>> instances;
};

}  // namespace framework
