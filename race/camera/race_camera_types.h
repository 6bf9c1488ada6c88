#pragma once
// The race camera's entity logic, its scene components and the blur material its template names.
// Called from the game's type registration.

namespace game {

void RegisterRaceCameraTypes();

}  // namespace game
