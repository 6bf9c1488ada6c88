/*
 * Holds a speed bonus and a countdown, and removes itself when the time runs out. GetOrAdd keeps
 * one instance per car, so repeated boosts meet in Boost, which writes the new speed straight into
 * the car's movement data.
 */
#include "race/components/car/car_boosting.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/entities/car_entity.h"
#include "race/events/car_boost_event_args.h"

namespace game {

CarBoosting* CarBoosting::GetOrAdd(CarEntity& car) {
  if (auto* boosting = car.Get<CarBoosting>(EntityComponentID::CarBoosting)) return boosting;
  return car.Add<CarBoosting>();
}

void CarBoosting::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  speedIncrease = 0;
  GameEvents::Fire(this, CarBoostEventArgs::Create());
}

void CarBoosting::Boost(float increase, float duration) {
  // A bonus of 10 followed by one of 6 stays at 10, but the time is replaced even by a shorter
  // one: 3 seconds left become 1.
  speedIncrease = std::max(speedIncrease, increase);
  remainingTime = duration;
  if (CarEntity* car = OwnerLogic())
    if (CarMovementProperty* movement = CarUtility::Movement(*car))
      movement->currentForwardSpeed = car->GetCarSetting()->ForwardSpeed() + speedIncrease;
  GameEvents::Fire(this, CarBoostEventArgs::Create());
}

void CarBoosting::OnEntityUpdate(float dt, float) {
  remainingTime -= dt;
  if (remainingTime <= 0) RemoveSelf();
}

}  // namespace game
