#pragma once
#include <gmpxx.h>
#include <utility>

#include "framework/event/pooled_event_args.h"
#include "race/events/race_event_id.h"

namespace game {

/** Coins won in the race so far; at most once per frame. Fired queued by RaceRewardSystem. */
class RaceCoinChangedEventArgs final
    : public framework::PooledEventArgs<RaceCoinChangedEventArgs, RaceEventId::RaceCoinChanged, mpz_class> {
 public:
  const mpz_class& Coins() const { return Field<0>(); }
};

}  // namespace game
