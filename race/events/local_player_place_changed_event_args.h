#pragma once
#include "race/events/race_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The player's place (1 = first) changed. Fired queued by MatchPlaceSystem. */
class LocalPlayerPlaceChangedEventArgs final
    : public framework::PooledEventArgs<LocalPlayerPlaceChangedEventArgs, RaceEventId::LocalPlayerPlaceChanged, int> {
 public:
  int Place() const { return Field<0>(); }
};

}  // namespace game
