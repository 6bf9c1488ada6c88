#pragma once
// A timed speed bonus. While it lasts the car runs at its cruising speed plus the largest bonus
// asked for; a new boost restarts the time. Plane and ramp boosters and breaking a car use it.
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarBoosting : public TypedEntityComponentBase<CarEntity> {
 public:
  int ID() const override { return EntityComponentID::CarBoosting; }
  void OnComponentAttach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  /** Starts or prolongs the boost: the larger bonus stays, the time is replaced. */
  void Boost(float increase, float duration);
  /** The car's boost, added when it has none (nothing when the car cannot take components). */
  static CarBoosting* GetOrAdd(CarEntity& car);

  float SpeedIncrease() const { return speedIncrease; }
  float RemainingTime() const { return remainingTime; }

 private:
  float speedIncrease = 0;
  float remainingTime = 0;
};

}  // namespace game
