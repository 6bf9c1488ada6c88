#pragma once
// Registers the advertisement components by the names their templates use. Called from
// RegisterGameTypes.

namespace game {

void RegisterAdTypes();

}  // namespace game
