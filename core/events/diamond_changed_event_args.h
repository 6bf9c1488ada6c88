#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** The diamond total changed. Fired queued by GameDataSystem. */
class DiamondChangedEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::DiamondChanged;
  int Id() const override { return EventId; }

  static DiamondChangedEventArgs* Create(int diamonds) {
    auto* e = framework::ReferencePool::Acquire<DiamondChangedEventArgs>();
    e->diamonds = diamonds;
    return e;
  }
  void Clear() override {
    diamonds = 0;
  }

  int Diamonds() const { return diamonds; }

 private:
  int diamonds = 0;
};

}  // namespace game
