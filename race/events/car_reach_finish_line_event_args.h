#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/race_event_id.h"

namespace game {

class CarEntity;

/** A car crossed the finish line; fired immediately, once per car, before the detector goes. */
class CarReachFinishLineEventArgs final
    : public framework::PooledEventArgs<CarReachFinishLineEventArgs, RaceEventId::CarReachFinishLine, CarEntity*> {
 public:
  CarEntity* Car() const { return Field<0>(); }
};

}  // namespace game
