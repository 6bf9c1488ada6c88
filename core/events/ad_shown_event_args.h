#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** An interstitial advertisement was shown. Fired queued by AdSystem. */
class AdShownEventArgs final : public framework::PooledEventArgs<AdShownEventArgs, GameEventId::AdShown, int> {
 public:
  int AdCount() const { return Field<0>(); }
};

}  // namespace game
