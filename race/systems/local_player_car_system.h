#pragma once
// Shows the player's car for a race and owns it: the race procedures equip it with its
// components; the system hides it when the race ends.
#include <memory>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "framework/task/task.h"

namespace game {

class CarEntity;

class LocalPlayerCarSystem final : public GameSystemBase {
 public:
  static constexpr const char* CarTemplate = "LocalPlayerCarLogic";
  static constexpr const char* CarGroup = "CarLogic";

  static LocalPlayerCarSystem* Get() { return GetSystemAs<LocalPlayerCarSystem>(SystemId::LocalPlayerCarSystem); }
  /** The player's car of the running race, or nothing. */
  static CarEntity* LocalPlayerCar();

  int Id() const override { return SystemId::LocalPlayerCarSystem; }
  void OnShutdown() override;

  /** Shows the car; completes with it, or with nothing when the template is not a car. */
  framework::Task<CarEntity*> LoadLocalPlayerCarAsync();
  CarEntity* Car() const { return localPlayerCar; }

 private:
  CarEntity* localPlayerCar = nullptr;
  std::shared_ptr<bool> onShutdown;
};

}  // namespace game
