#pragma once
// Registers the guide form and its lessons by the names their template uses. Called from
// RegisterGameTypes.

namespace game {

void RegisterGuideTypes();

}  // namespace game
