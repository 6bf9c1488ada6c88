#include "race/hud/race_standings.h"

#include "race/track/match_place_system.h"

namespace game {

const RaceStandings* RaceStandings::Current() {
  if (override_) return override_;
  // The placing of the running race answers while it exists.
  return MatchPlaceSystem::Get();
}

}  // namespace game
