/*
 * Loads the race camera entity asynchronously and remembers it until shutdown, when it is hidden
 * and forgotten. A load that finishes after shutdown hides its entity itself.
 */
#include "race/camera/race_camera_system.h"

#include "core/entities/entity_utility.h"
#include "framework/entity/entity.h"
#include "race/camera/race_camera_entity.h"

namespace game {

RaceCameraEntity* RaceCameraSystem::GetRaceCamera() {
  RaceCameraSystem* system = Get();
  return system ? system->CameraEntity() : nullptr;
}

framework::Task<RaceCameraEntity*> RaceCameraSystem::LoadRaceCameraAsync() {
  // Taken before the wait, since the system may be destroyed while the coroutine is suspended.
  const engine::LifetimeToken living = lifetime.Token();
  framework::Entity* entity = co_await EntityUtility::ShowEntityAsync(TemplateName, GroupName);
  auto* camera = entity ? dynamic_cast<RaceCameraEntity*>(entity->Logic()) : nullptr;
  // The token is tested first: shutDown is a member and may be read only while the system still
  // exists.
  if (!living.Alive() || shutDown) {
    // The race was left while the camera loaded: it is not kept.
    if (entity) EntityUtility::HideEntity(entity);
    co_return nullptr;
  }
  if (!camera) co_return nullptr;
  cameraEntity = camera;
  co_return camera;
}

void RaceCameraSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  shutDown = true;
  if (!cameraEntity) return;
  EntityUtility::HideEntity(cameraEntity->Entity());
  cameraEntity = nullptr;
}

}  // namespace game
