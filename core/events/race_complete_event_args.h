#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A finished race was evaluated. Fired queued by the race procedure. */
class RaceCompleteEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::RaceComplete;
  int Id() const override { return EventId; }

  static RaceCompleteEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<RaceCompleteEventArgs>();
    return e;
  }
  void Clear() override {}
};

}  // namespace game
