#pragma once
#include "core/events/game_event_id.h"
#include "core/types/purchase_type.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A car arrived in a slot, bought or dropped from the sky. Fired queued. */
class CarBoughtEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CarBought;
  int Id() const override { return EventId; }

  static CarBoughtEventArgs* Create(int level, int slot, PurchaseType purchaseType) {
    auto* e = framework::ReferencePool::Acquire<CarBoughtEventArgs>();
    e->level = level;
    e->slot = slot;
    e->purchaseType = purchaseType;
    return e;
  }
  void Clear() override {
    level = 0;
    slot = 0;
    purchaseType = PurchaseType::Unknown;
  }

  int Level() const { return level; }
  int Slot() const { return slot; }
  PurchaseType GetPurchaseType() const { return purchaseType; }

 private:
  int level = 0;
  int slot = 0;
  PurchaseType purchaseType = PurchaseType::Unknown;
};

}  // namespace game
