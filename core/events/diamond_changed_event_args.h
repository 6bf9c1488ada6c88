#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** The diamond total changed. Fired queued by GameDataSystem. */
class DiamondChangedEventArgs final
    : public framework::PooledEventArgs<DiamondChangedEventArgs, GameEventId::DiamondChanged, int> {
 public:
  int Diamonds() const { return Field<0>(); }
};

}  // namespace game
