#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A car boost started or was renewed. Fired queued by the boost component. */
class CarBoostEventArgs final : public framework::PooledEventArgs<CarBoostEventArgs, GameEventId::CarBoost> {};

}  // namespace game
