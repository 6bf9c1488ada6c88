#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/component_inner_event_args.h"

namespace game {

class BoosterEntity;

/** Sent on a car's own entity when it drives through a booster. */
class BoosterHitInnerEventArgs final
    : public framework::PooledEventArgsOf<BoosterHitInnerEventArgs, ComponentInnerEventId::BoosterHit,
                                          ComponentInnerEventArgs, BoosterEntity*> {
 public:
  BoosterEntity* Booster() const { return Field<0>(); }
};

}  // namespace game
