#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** A car was dropped on the trash can. Fired queued by MergeController. */
class CarRecycledEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CarRecycled;
  int Id() const override { return EventId; }

  static CarRecycledEventArgs* Create(int level, int slot) {
    auto* e = framework::ReferencePool::Acquire<CarRecycledEventArgs>();
    e->level = level;
    e->slot = slot;
    return e;
  }
  void Clear() override {
    level = 0;
    slot = 0;
  }

  int Level() const { return level; }
  int Slot() const { return slot; }

 private:
  int level = 0;
  int slot = 0;
};

}  // namespace game
