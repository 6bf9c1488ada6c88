#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/component_inner_event_args.h"

namespace game {

class CarEntity;

/** Sent on the broken car's entity and on the breaker's own entity when a car breaks another. */
class CarBreakInnerEventArgs final
    : public framework::PooledEventArgsOf<CarBreakInnerEventArgs, ComponentInnerEventId::CarBreak,
                                          ComponentInnerEventArgs, CarEntity*, CarEntity*> {
 public:
  CarEntity* Breaker() const { return Field<0>(); }
  CarEntity* Broken() const { return Field<1>(); }
};

}  // namespace game
