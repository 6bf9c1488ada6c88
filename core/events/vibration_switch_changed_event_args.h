#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The vibration switch was written. Fired queued by GameDataSystem. */
class VibrationSwitchChangedEventArgs final
    : public framework::PooledEventArgs<VibrationSwitchChangedEventArgs, GameEventId::VibrationSwitchChanged, bool> {
 public:
  bool EnabledFlag() const { return Field<0>(); }
};

}  // namespace game
