#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** Two cars merged into one of this level in this slot. Fired queued. */
class CarMergedEventArgs final
    : public framework::PooledEventArgs<CarMergedEventArgs, GameEventId::CarMerged, int, int> {
 public:
  int Level() const { return Field<0>(); }
  int Slot() const { return Field<1>(); }
};

}  // namespace game
