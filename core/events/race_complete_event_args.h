#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A finished race was evaluated. Fired queued by the race procedure. */
class RaceCompleteEventArgs final
    : public framework::PooledEventArgs<RaceCompleteEventArgs, GameEventId::RaceComplete> {};

}  // namespace game
