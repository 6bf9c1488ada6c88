#pragma once
// Static, awaitable wrappers of EntitySystem; without the system they return -1 or nothing.
#include <string>

#include "core/entities/entity_system.h"
#include "framework/task/task.h"

namespace game {

class EntityUtility {
 public:
  static int ShowEntity(const std::string& templateName, const std::string& groupName,
                        EntitySystem::OnShown onShown = {});
  /** Completes with the shown entity, or with nothing when the show failed. */
  static framework::Task<framework::Entity*> ShowEntityAsync(std::string templateName, std::string groupName);
  static void HideEntity(framework::Entity* entity);
  static void HideEntity(int entityId);
  static bool IsLoadingEntity(int entityId);
  /** Hides an entity that is still loading; a loaded one is left alone. */
  static void CancelEntityLoad(int entityId);
};

}  // namespace game
