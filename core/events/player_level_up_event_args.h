#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The player reached a new level; experience is what is left after it. Fired queued,
 *  once per level gained. */
class PlayerLevelUpEventArgs final
    : public framework::PooledEventArgs<PlayerLevelUpEventArgs, GameEventId::PlayerLevelUp, int, mpz_class> {
 public:
  int Level() const { return Field<0>(); }
  const mpz_class& Experience() const { return Field<1>(); }
};

}  // namespace game
