#pragma once
#include "framework/event/pooled_event_args.h"
#include "race/events/race_event_id.h"

namespace game {

/** A break counted towards the combo. Fired queued by CarCollideSystem. */
class ComboEventArgs final : public framework::PooledEventArgs<ComboEventArgs, RaceEventId::Combo, int, bool> {
 public:
  int ComboCount() const { return Field<0>(); }
  bool CompleteDestroy() const { return Field<1>(); }
};

}  // namespace game
