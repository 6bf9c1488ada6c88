#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A race is starting. Fired queued by the race procedure on entry. */
class RaceEnterEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::RaceEnter;
  int Id() const override { return EventId; }

  static RaceEnterEventArgs* Create() {
    auto* e = framework::ReferencePool::Acquire<RaceEnterEventArgs>();
    return e;
  }
  void Clear() override {}
};

}  // namespace game
