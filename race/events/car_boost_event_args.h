#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/race_event_id.h"

namespace game {

/** A car boost started or was renewed. Fired queued by the boost component. */
class CarBoostEventArgs final : public framework::PooledEventArgs<CarBoostEventArgs, RaceEventId::CarBoost> {};

}  // namespace game
