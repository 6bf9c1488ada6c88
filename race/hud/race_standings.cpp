#include "race/hud/race_standings.h"

#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

const RaceStandings* RaceStandings::Current() {
  if (override_) return override_;
  // The placing system of the running race tells the standings.
  return dynamic_cast<const RaceStandings*>(SystemEntry::GetSystem(SystemId::MatchPlaceSystem));
}

}  // namespace game
