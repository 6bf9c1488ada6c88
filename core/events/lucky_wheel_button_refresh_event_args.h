#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** Asks the lucky wheel button to refresh. Nothing fires it yet; its handler exists. */
class LuckyWheelButtonRefreshEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::LuckyWheelButtonRefresh;
  int Id() const override { return EventId; }

  static LuckyWheelButtonRefreshEventArgs* Create(int value) {
    auto* e = framework::ReferencePool::Acquire<LuckyWheelButtonRefreshEventArgs>();
    e->value = value;
    return e;
  }
  void Clear() override {
    value = 0;
  }

  int Value() const { return value; }

 private:
  int value = 0;
};

}  // namespace game
