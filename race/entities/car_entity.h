#pragma once
// A race car: the logic carries no behaviour of its own, its components drive it. The template
// gives the handling settings, the pivots the visible car turns on and the trigger other cars
// ram into.
#include <memory>
#include <string>

#include "core/settings/car_setting.h"
#include "engine/physics/box_collider.h"
#include "race/components/component_host_entity.h"

namespace game {

class CarEntity : public ComponentHostEntity {
 public:
  void Bind(framework::TemplateBinder& b) override;

  /** The handling settings; the asset object is shared by every car that references it. */
  CarSetting* GetCarSetting() const { return carSetting.get(); }
  const std::shared_ptr<CarSetting>& CarSettingPtr() const { return carSetting; }
  void SetCarSetting(std::shared_ptr<CarSetting> setting) { carSetting = std::move(setting); }

  engine::Transform* ModelRoot() const { return modelRoot; }
  engine::Transform* XRotateRoot() const { return xRotateRoot; }
  engine::Transform* YRotateRoot() const { return yRotateRoot; }
  engine::Transform* ZRotateRoot() const { return zRotateRoot; }
  engine::BoxCollider* CarTriggerCollider() const { return carTriggerCollider; }
  engine::Transform* NameMountPoint() const { return nameMountPoint; }
  engine::Transform* FirstPlaceMountPoint() const { return firstPlaceMountPoint; }

  /** The player's car is the one that listens to the steering control. */
  bool IsPlayer() const;
  bool IsAi() const { return !IsPlayer(); }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnShow(const framework::UserData& userData) override;

 private:
  std::string carSettingPath;
  std::shared_ptr<CarSetting> carSetting;
  engine::Transform* modelRoot = nullptr;
  engine::Transform* xRotateRoot = nullptr;
  engine::Transform* yRotateRoot = nullptr;
  engine::Transform* zRotateRoot = nullptr;
  engine::BoxCollider* carTriggerCollider = nullptr;
  engine::Transform* nameMountPoint = nullptr;
  engine::Transform* firstPlaceMountPoint = nullptr;
};

}  // namespace game
