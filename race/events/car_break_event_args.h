#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/race_event_id.h"

namespace game {

class CarEntity;

/** A car broke another car apart. Fired queued by the breaker's collision component. */
class CarBreakEventArgs final
    : public framework::PooledEventArgs<CarBreakEventArgs, RaceEventId::CarBreak, CarEntity*, CarEntity*> {
 public:
  CarEntity* Breaker() const { return Field<0>(); }
  CarEntity* Broken() const { return Field<1>(); }
};

}  // namespace game
