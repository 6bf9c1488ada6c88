#pragma once
// The follow: behind the player's car along the road at a fixed height over the road under the
// camera, farther back and wider as the car goes faster than its own speed.
#include <memory>

#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;
class MatchCameraSetting;
class RaceCameraEntity;

class CameraMovementInRace final : public TypedEntityComponentBase<RaceCameraEntity> {
 public:
  /** The rate of the turn towards the target rotation, per second. */
  static constexpr float RotationRate = 10.0f;

  explicit CameraMovementInRace(CarEntity* target) : targetCar(target) {}
  int ID() const override { return EntityComponentID::CameraMovementInRace; }
  void OnComponentAttach() override;
  void OnEntityLateUpdate(float elapsed, float realElapsed) override;

  /** Where the follow distance heads for the car's speed now. */
  float CalculateTargetDistance() const;
  float CurrentDistance() const { return currentDistance; }
  float CurrentFov() const { return currentFov; }

 private:
  CarEntity* targetCar = nullptr;
  std::shared_ptr<const MatchCameraSetting> setting;
  float currentDistance = 0;
  float currentFov = 0;
};

}  // namespace game
