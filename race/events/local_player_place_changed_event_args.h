#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/race_event_id.h"

namespace game {

/** The player's place (1 = first) changed. Fired queued by MatchPlaceSystem. */
class LocalPlayerPlaceChangedEventArgs final
    : public framework::PooledEventArgs<LocalPlayerPlaceChangedEventArgs, RaceEventId::LocalPlayerPlaceChanged, int> {
 public:
  int Place() const { return Field<0>(); }
};

}  // namespace game
