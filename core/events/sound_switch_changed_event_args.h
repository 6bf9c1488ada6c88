#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The sound switch was written. Fired queued by GameDataSystem. */
class SoundSwitchChangedEventArgs final
    : public framework::PooledEventArgs<SoundSwitchChangedEventArgs, GameEventId::SoundSwitchChanged, bool> {
 public:
  bool EnabledFlag() const { return Field<0>(); }
};

}  // namespace game
