#pragma once
#include "core/events/game_event_id.h"
#include "core/types/purchase_type.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A car arrived in a slot, bought or dropped from the sky. Fired queued. */
class CarBoughtEventArgs final
    : public framework::PooledEventArgs<CarBoughtEventArgs, GameEventId::CarBought, int, int, PurchaseType> {
 public:
  int Level() const { return Field<0>(); }
  int Slot() const { return Field<1>(); }
  PurchaseType GetPurchaseType() const { return Field<2>(); }
};

}  // namespace game
