#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

class CarEntity;

/** A car crossed the finish line; fired immediately, once per car, before the detector goes. */
class CarReachFinishLineEventArgs final
    : public framework::PooledEventArgs<CarReachFinishLineEventArgs, GameEventId::CarReachFinishLine, CarEntity*> {
 public:
  CarEntity* Car() const { return Field<0>(); }
};

}  // namespace game
