#include "core/entities/entity_utility.h"

#include <memory>

#include "framework/task/task_waits.h"

namespace game {

int EntityUtility::ShowEntity(const std::string& templateName, const std::string& groupName,
                              EntitySystem::OnShown onShown) {
  auto* system = EntitySystem::Get();
  return system ? system->ShowEntity(templateName, groupName, std::move(onShown)) : -1;
}

framework::Task<framework::Entity*> EntityUtility::ShowEntityAsync(std::string templateName, std::string groupName) {
  auto* system = EntitySystem::Get();
  if (!system) co_return nullptr;
  struct State {
    framework::Entity* entity = nullptr;
    bool done = false;
  };
  auto state = std::make_shared<State>();
  system->ShowEntity(
      templateName, groupName,
      [state](framework::Entity* entity) {
        state->entity = entity;
        state->done = true;
      },
      [state] { state->done = true; });
  auto answered = [state] { return state->done; };
  co_await framework::WaitUntil(answered);
  co_return state->entity;
}

void EntityUtility::HideEntity(framework::Entity* entity) {
  if (auto* system = EntitySystem::Get()) system->HideEntity(entity);
}

void EntityUtility::HideEntity(int entityId) {
  if (auto* system = EntitySystem::Get()) system->HideEntity(entityId);
}

bool EntityUtility::IsLoadingEntity(int entityId) {
  auto* system = EntitySystem::Get();
  return system && system->IsLoadingEntity(entityId);
}

void EntityUtility::CancelEntityLoad(int entityId) {
  auto* system = EntitySystem::Get();
  if (system && system->IsLoadingEntity(entityId)) system->HideEntity(entityId);
}

}  // namespace game
