#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A car was dropped on the trash can. Fired queued by MergeController. */
class CarRecycledEventArgs final
    : public framework::PooledEventArgs<CarRecycledEventArgs, GameEventId::CarRecycled, int, int> {
 public:
  int Level() const { return Field<0>(); }
  int Slot() const { return Field<1>(); }
};

}  // namespace game
