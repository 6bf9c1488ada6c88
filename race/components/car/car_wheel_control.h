#pragma once
// Spins the wheels and steers the front ones: with the steering, or against the slide while
// the model drifts.
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace game {

class CarEntity;

class CarWheelControl : public EntityComponentBase {
 public:
  int ID() const override { return EntityComponentID::CarWheelControl; }
  /** std::logic_error "CarWheelControl 只能附加到 CarEntity 上" on anything but a car. */
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  float SteerAngle() const { return steerAngle; }

 private:
  CarEntity* car = nullptr;
  float spinAngle = 0;
  float steerAngle = 0;
};

}  // namespace game
