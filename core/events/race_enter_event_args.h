#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A race is starting. Fired queued by the race procedure on entry. */
class RaceEnterEventArgs final : public framework::PooledEventArgs<RaceEnterEventArgs, GameEventId::RaceEnter> {};

}  // namespace game
