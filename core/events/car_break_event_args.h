/*
 * Carries the two cars of a break through the event system in a pooled object, filled by Create
 * and emptied by Clear.
 */
#pragma once
#include "core/events/game_event_id.h"
#include "framework/event/game_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

class CarEntity;

/** A car broke another car apart. Fired queued by the breaker's collision component. */
class CarBreakEventArgs final : public framework::GameEventArgs {
 public:
  static constexpr int EventId = GameEventId::CarBreak;
  int Id() const override { return EventId; }

  static CarBreakEventArgs* Create(CarEntity* breaker, CarEntity* broken) {
    auto* e = framework::ReferencePool::Acquire<CarBreakEventArgs>();
    e->breaker = breaker;
    e->broken = broken;
    return e;
  }
  // Resets both pointers so that a reused object does not start with the cars of an earlier break.
  void Clear() override {
    breaker = nullptr;
    broken = nullptr;
  }

  CarEntity* Breaker() const { return breaker; }
  CarEntity* Broken() const { return broken; }

 private:
  // Raw pointers: a queued event does not keep either car alive.
  CarEntity* breaker = nullptr;
  CarEntity* broken = nullptr;
};

}  // namespace game
