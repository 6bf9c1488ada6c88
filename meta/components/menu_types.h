#pragma once
// Registers the settings, terms and rating forms and the small UI components by the names their
// templates use. Called from RegisterGameTypes.

namespace game {

void RegisterMenuTypes();

}  // namespace game
