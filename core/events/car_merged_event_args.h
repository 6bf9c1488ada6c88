#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** Two cars merged into one of this level in this slot. Fired queued. */
class CarMergedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CarMerged;
  int Id() const override { return EventId; }

  static CarMergedEventArgs* Create(int level, int slot) {
    auto* e = framework::ReferencePool::Acquire<CarMergedEventArgs>();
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
