#pragma once
#include "core/events/component_inner_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

class BoosterEntity;

/** Sent on a car's own entity when it drives through a booster. */
class BoosterHitInnerEventArgs final : public ComponentInnerEventArgs {
 public:
  static constexpr int EventId = ComponentInnerEventId::BoosterHit;
  int Id() const override { return EventId; }

  static BoosterHitInnerEventArgs* Create(BoosterEntity* booster) {
    auto* e = framework::ReferencePool::Acquire<BoosterHitInnerEventArgs>();
    e->booster = booster;
    return e;
  }
  void Clear() override { booster = nullptr; }

  BoosterEntity* Booster() const { return booster; }

 private:
  BoosterEntity* booster = nullptr;
};

}  // namespace game
