#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The interface size was written (in percent). Fired queued by GameDataSystem, at start with the
 *  loaded size and on each change; the forms' canvas follows it. */
class InterfaceScaleChangedEventArgs final
    : public framework::PooledEventArgs<InterfaceScaleChangedEventArgs, GameEventId::InterfaceScaleChanged, int> {
 public:
  int Percent() const { return Field<0>(); }
};

}  // namespace game
