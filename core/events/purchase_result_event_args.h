#pragma once
#include <string>
#include <utility>

#include "core/events/game_event_id.h"
#include "framework/event/pooled_event_args.h"

namespace game {

/** A store purchase finished: fired at once by the purchase service, once per transaction;
 *  success is false for a cancelled or failed purchase. */
class PurchaseResultEventArgs final
    : public framework::PooledEventArgs<PurchaseResultEventArgs, GameEventId::PurchaseResult, std::string, bool> {
 public:
  const std::string& ProductId() const { return Field<0>(); }
  bool Success() const { return Field<1>(); }
};

}  // namespace game
