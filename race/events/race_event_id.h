#pragma once
// Ids of the events only the race fires and hears, in the race's own range.
#include "core/events/game_event_id.h"

namespace game {

struct RaceEventId {
  enum : int {
    CarBreak = GameEventRange::Race,
    Combo,
    CarReachFinishLine,
    LocalPlayerPlaceChanged,
    RaceCoinChanged,
    CarBoost,
    Last = CarBoost,
  };
};

static_assert(RaceEventId::Last < GameEventRange::Garage, "the race's events outgrew their range");

}  // namespace game
