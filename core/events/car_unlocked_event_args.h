#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The highest unlocked car level rose (or was set again). Fired queued by GameDataSystem. */
class CarUnlockedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CarUnlocked;
  int Id() const override { return EventId; }

  static CarUnlockedEventArgs* Create(int level) {
    auto* e = framework::ReferencePool::Acquire<CarUnlockedEventArgs>();
    e->level = level;
    return e;
  }
  void Clear() override {
    level = 0;
  }

  int Level() const { return level; }

 private:
  int level = 0;
};

}  // namespace game
