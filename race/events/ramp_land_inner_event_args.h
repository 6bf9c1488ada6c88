#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/component_inner_event_args.h"

namespace game {

/** Sent on a car's own entity when its jump off the ramp lands. */
class RampLandInnerEventArgs final
    : public framework::PooledEventArgsOf<RampLandInnerEventArgs, ComponentInnerEventId::RampLand,
                                          ComponentInnerEventArgs> {};

}  // namespace game
