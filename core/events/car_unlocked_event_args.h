#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The highest unlocked car level rose (or was set again). Fired queued by GameDataSystem. */
class CarUnlockedEventArgs final
    : public framework::PooledEventArgs<CarUnlockedEventArgs, GameEventId::CarUnlocked, int> {
 public:
  int Level() const { return Field<0>(); }
};

}  // namespace game
