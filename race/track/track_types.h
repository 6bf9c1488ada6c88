#pragma once
// The road pieces and their parts, registered by the names the road templates use.

namespace game {

void RegisterTrackTypes();

}  // namespace game
