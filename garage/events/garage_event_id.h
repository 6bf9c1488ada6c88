#pragma once
// Ids of the events only the garage fires and hears, in the garage's own range.
#include "core/events/game_event_id.h"

namespace game {

struct GarageEventId {
  enum : int {
    EarningRateChanged = GameEventRange::Garage,
    MultipleEarningChanged,
    LuckyWheelButtonRefresh,
    Last = LuckyWheelButtonRefresh,
  };
};

static_assert(GarageEventId::Last < GameEventRange::Meta, "the garage's events outgrew their range");

}  // namespace game
