#pragma once
// Shows the race camera for a race and hides it when the race is left.
#include <memory>

#include "engine/core/lifetime.h"
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "framework/task/task.h"

namespace game {

class RaceCameraEntity;

class RaceCameraSystem final : public GameSystemBase {
 public:
  static constexpr const char* TemplateName = "RaceCamera";
  static constexpr const char* GroupName = "RaceCamera";

  static RaceCameraSystem* Get() { return GetSystemAs<RaceCameraSystem>(SystemId::RaceCameraSystem); }
  /** The camera of the running race, or nothing without the system or before it loaded. */
  static RaceCameraEntity* GetRaceCamera();

  ~RaceCameraSystem() override { lifetime.End(); }
  int Id() const override { return SystemId::RaceCameraSystem; }
  /** Shows the camera; completes with it, or with nothing when the template is no race camera. */
  framework::Task<RaceCameraEntity*> LoadRaceCameraAsync();
  RaceCameraEntity* CameraEntity() const { return cameraEntity; }
  void OnShutdown() override;

 private:
  RaceCameraEntity* cameraEntity = nullptr;
  bool shutDown = false;
  engine::Lifetime lifetime;
};

}  // namespace game
