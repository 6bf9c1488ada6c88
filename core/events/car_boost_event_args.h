#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A car boost started or was renewed. Fired queued by the boost component. */
class CarBoostEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CarBoost;
  int Id() const override { return EventId; }

  static CarBoostEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<CarBoostEventArgs>();
    return e;
  }
  void Clear() override {}
};

}  // namespace game
