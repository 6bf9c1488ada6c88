#pragma once
// The race HUD's form logics and template components, registered by the names its templates use.
// Called from the game's type registration.

namespace game {

void RegisterRaceHudTypes();

}  // namespace game
