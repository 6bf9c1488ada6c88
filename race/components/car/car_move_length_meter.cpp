/*
 * Integrates the car's forward speed over frame time; sideways movement does not count, and a
 * frame without a movement component adds nothing.
 */
#include "race/components/car/car_move_length_meter.h"

#include "race/components/car/car_movement_property.h"
#include "race/components/component_host_entity.h"

namespace game {

void CarMoveLengthMeter::OnEntityUpdate(float dt, float) {
  if (!OwnerEntity()) return;
  if (auto* movement = OwnerEntity()->Get<CarMovementProperty>(EntityComponentID::CarMovementProperty))
    movedLength += movement->currentForwardSpeed * dt;
}

}  // namespace game
