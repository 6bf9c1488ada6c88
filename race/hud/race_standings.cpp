#include "race/hud/race_standings.h"

namespace game {

const RaceStandings* RaceStandings::Current() {
  if (override_) return override_;
  return nullptr;
}

}  // namespace game
