#pragma once
#include <string>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A store purchase finished: fired at once by the purchase service, once per transaction;
 *  success is false for a cancelled or failed purchase. */
class PurchaseResultEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::PurchaseResult;
  int Id() const override { return EventId; }

  static PurchaseResultEventArgs* Create(std::string productId, bool success) {
    auto* e = framework::ReferencePool::Acquire<PurchaseResultEventArgs>();
    e->productId = std::move(productId);
    e->success = success;
    return e;
  }
  void Clear() override {
    productId = {};
    success = false;
  }

  const std::string& ProductId() const { return productId; }
  bool Success() const { return success; }

 private:
  std::string productId;
  bool success = false;
};

}  // namespace game
