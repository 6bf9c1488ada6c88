#pragma once
// Inner events travel between the components of one entity through its component host, never
// through the game's event pool, so their ids are a table of their own, counted from 1.
#include "framework/event/game_event_args.h"

namespace game {

struct ComponentInnerEventId {
  enum : int {
    CarBreak = 1,
    BoosterHit,
    RampLand,
  };
};

/** Base of inner event arguments; pooled like every event argument, Clear drops references. */
class ComponentInnerEventArgs : public framework::GameEventArgs {};

}  // namespace game
