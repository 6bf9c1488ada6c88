#pragma once
// The close-up of a car the player destroys completely: the camera looks at the point between the
// two cars, from a little above, for a moment of real time (the game runs slowly meanwhile), then
// blends back to the follow.
#include "engine/math/types.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;
class RaceCameraEntity;

class CameraMovementInCarCollide final : public TypedEntityComponentBase<RaceCameraEntity> {
 public:
  CameraMovementInCarCollide(CarEntity* target, CarEntity* other) : targetCar(target), otherCar(other) {}
  int ID() const override { return EntityComponentID::CameraMovementInCarCollide; }
  void OnComponentAttach() override;
  void OnEntityLateUpdate(float elapsed, float realElapsed) override;

  /** Another complete destroy during the close-up: new cars, the timer from 0, the same focus. */
  void Retarget(CarEntity* target, CarEntity* other);
  float ElapsedTime() const { return elapsedTime; }
  engine::Vector3 FocusLocalPoint() const { return focusLocalPoint; }

 private:
  CarEntity* targetCar = nullptr;
  CarEntity* otherCar = nullptr;
  engine::Vector3 focusLocalPoint{0, 0, 0};
  float elapsedTime = 0;
};

}  // namespace game
