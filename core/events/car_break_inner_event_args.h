#pragma once
#include "core/events/component_inner_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

class CarEntity;

/** Sent on the broken car's entity and on the breaker's own entity when a car breaks another. */
class CarBreakInnerEventArgs final : public ComponentInnerEventArgs {
 public:
  static constexpr int EventId = ComponentInnerEventId::CarBreak;
  int Id() const override { return EventId; }

  static CarBreakInnerEventArgs* Create(CarEntity* breaker, CarEntity* broken) {
    auto* e = framework::ReferencePool::Acquire<CarBreakInnerEventArgs>();
    e->breaker = breaker;
    e->broken = broken;
    return e;
  }
  void Clear() override {
    breaker = nullptr;
    broken = nullptr;
  }

  CarEntity* Breaker() const { return breaker; }
  CarEntity* Broken() const { return broken; }

 private:
  CarEntity* breaker = nullptr;
  CarEntity* broken = nullptr;
};

}  // namespace game
