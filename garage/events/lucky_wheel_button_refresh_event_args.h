#pragma once
#include "framework/event/pooled_event_args.h"
#include "garage/events/garage_event_id.h"

namespace game {

/** Asks the lucky wheel button to refresh. Nothing fires it yet; its handler exists. */
class LuckyWheelButtonRefreshEventArgs final
    : public framework::PooledEventArgs<LuckyWheelButtonRefreshEventArgs, GarageEventId::LuckyWheelButtonRefresh, int> {
 public:
  int Value() const { return Field<0>(); }
};

}  // namespace game
