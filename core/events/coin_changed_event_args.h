#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The coin total changed. Fired queued by GameDataSystem. */
class CoinChangedEventArgs final
    : public framework::PooledEventArgs<CoinChangedEventArgs, GameEventId::CoinChanged, mpz_class> {
 public:
  const mpz_class& Coins() const { return Field<0>(); }
};

}  // namespace game
