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
    // The awaiting task is gone (a cancelled load): nobody will ever hide what arrives.
    bool abandoned = false;
  };
  auto state = std::make_shared<State>();
  const int entityId = system->ShowEntity(
      templateName, groupName,
      [state](framework::Entity* entity) {
        state->entity = entity;
        state->done = true;
        if (state->abandoned && entity) HideEntity(entity);
      },
      [state] { state->done = true; });
  // Runs when this task ends, finished or cancelled: a show still on its way is called off, and
  // an entity that arrives later goes straight back.
  struct Abandon {
    std::shared_ptr<State> state;
    int entityId;
    bool handedOver = false;
    ~Abandon() {
      if (handedOver) return;
      state->abandoned = true;
      if (!state->done)
        CancelEntityLoad(entityId);
      else if (state->entity)
        HideEntity(state->entity);
    }
  } abandon{state, entityId};
  auto answered = [state] { return state->done; };
  co_await framework::WaitUntil(answered);
  abandon.handedOver = true;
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
