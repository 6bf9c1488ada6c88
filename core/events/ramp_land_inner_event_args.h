#pragma once
#include "core/events/component_inner_event_args.h"
#include "framework/reference/reference_pool.h"

namespace game {

/** Sent on a car's own entity when its jump off the ramp lands. */
class RampLandInnerEventArgs final : public ComponentInnerEventArgs {
 public:
  static constexpr int EventId = ComponentInnerEventId::RampLand;
  int Id() const override { return EventId; }

  static RampLandInnerEventArgs* Create() { return framework::ReferencePool::Acquire<RampLandInnerEventArgs>(); }
  void Clear() override {}
};

}  // namespace game
