#pragma once
// The visible car follows the logical position, and its model leans into steering. Letting go
// of the steering while sliding fast swings the model back through a drift.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarViewMove : public TypedEntityComponentBase<CarEntity> {
 public:
  int ID() const override { return EntityComponentID::CarViewMove; }
  void OnComponentDetach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  bool Swinging() const { return swinging; }
  /** Puts the car's transform at its logical pose, turning it smoothly; shared with the start drift. */
  static void FollowLogic(CarEntity& car, float elapsed);

 private:
  void StopSwing();

  bool swinging = false;
  float swingTime = 0;
  float swingStartYaw = 0;
};

}  // namespace game
