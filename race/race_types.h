#pragma once
// Registers the race's entity logics and template components under the names templates use.

namespace game {

void RegisterRaceTypes();

}  // namespace game
