#pragma once
// The opening sweep: from high and close behind the player's car down to the follow position,
// widening the view, then the follow takes over.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;
class RaceCameraEntity;

class CameraMovementInRaceBegin final : public TypedEntityComponentBase<RaceCameraEntity> {
 public:
  explicit CameraMovementInRaceBegin(CarEntity* target) : targetCar(target) {}
  int ID() const override { return EntityComponentID::CameraMovementInRaceBegin; }
  void OnEntityUpdate(float elapsed, float realElapsed) override;
  float ElapsedTime() const { return elapsedTime; }

 private:
  CarEntity* targetCar = nullptr;
  float elapsedTime = 0;
};

}  // namespace game
