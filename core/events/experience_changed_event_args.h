#pragma once
#include <gmpxx.h>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** Experience grew without reaching a new level. Fired queued by GameDataSystem. */
class ExperienceChangedEventArgs final
    : public framework::PooledEventArgs<ExperienceChangedEventArgs, GameEventId::ExperienceChanged, mpz_class> {
 public:
  const mpz_class& Experience() const { return Field<0>(); }
};

}  // namespace game
