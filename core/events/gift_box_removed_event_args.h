#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A slot's gift box mark was removed. Fired immediately by GameDataSystem. */
class GiftBoxRemovedEventArgs final
    : public framework::PooledEventArgs<GiftBoxRemovedEventArgs, GameEventId::GiftBoxRemoved, int> {
 public:
  int Slot() const { return Field<0>(); }
};

}  // namespace game
