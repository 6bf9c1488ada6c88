/*
 * Loads the local player's car asynchronously, keeps the pointer for other systems to ask for, and
 * hides the entity at shutdown. The load and the shutdown share a flag, through which a load that
 * completes late learns that it must give its entity back.
 */
#include "race/systems/local_player_car_system.h"

#include <memory>

#include "core/entities/entity_utility.h"
#include "framework/entity/entity.h"
#include "race/entities/car_entity.h"

namespace game {

CarEntity* LocalPlayerCarSystem::LocalPlayerCar() {
  LocalPlayerCarSystem* system = Get();
  return system ? system->localPlayerCar : nullptr;
}

framework::Task<CarEntity*> LocalPlayerCarSystem::LoadLocalPlayerCarAsync() {
  // The system may be removed while the car loads; the flag outlives it.
  auto gone = std::make_shared<bool>(false);
  onShutdown = gone;
  framework::Entity* entity = co_await EntityUtility::ShowEntityAsync(CarTemplate, CarGroup);
  // Tested before any member is touched, because the system object may no longer exist after the
  // wait.
  if (*gone) {
    if (entity) EntityUtility::HideEntity(entity);
    co_return nullptr;
  }
  auto* car = entity ? dynamic_cast<CarEntity*>(entity->Logic()) : nullptr;
  if (!car) {
    if (entity) EntityUtility::HideEntity(entity);
    co_return nullptr;
  }
  localPlayerCar = car;
  co_return car;
}

void LocalPlayerCarSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (onShutdown) *onShutdown = true;
  if (localPlayerCar && localPlayerCar->Entity()) EntityUtility::HideEntity(localPlayerCar->Entity());
  localPlayerCar = nullptr;
}

}  // namespace game
