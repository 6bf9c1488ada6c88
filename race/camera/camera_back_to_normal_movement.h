#pragma once
// The blend from the close-up back to the follow: position, rotation and field of view move from
// where the close-up left them (kept relative to the car) to the follow's over a set time.
#include <memory>

#include "engine/math/types.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;
class MatchCameraSetting;
class RaceCameraEntity;

class CameraBackToNormalMovement final : public TypedEntityComponentBase<RaceCameraEntity> {
 public:
  CameraBackToNormalMovement(CarEntity* target, float duration) : targetCar(target), returnDuration(duration) {}
  int ID() const override { return EntityComponentID::CameraBackToNormalMovement; }
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;
  float ElapsedTime() const { return elapsedTime; }

 private:
  CarEntity* targetCar = nullptr;
  float returnDuration = 1;
  std::shared_ptr<const MatchCameraSetting> setting;
  float elapsedTime = 0;
  engine::Vector3 startLocalPosition{0, 0, 0};
  engine::Vector3 startLocalForward{0, 0, 1};
  engine::Vector3 startLocalUp{0, 1, 0};
  float startFov = 60;
};

}  // namespace game
