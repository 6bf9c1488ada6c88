#pragma once
// Registers everything templates and settings name by string: form and entity logics, the game's
// own components, and the loaders of the game's asset types. Called once at start-up, before the
// first template or asset loads; registration is explicit because static libraries drop static
// initialisers.

namespace framework {
class ResourceManager;
}

namespace game {

void RegisterGameTypes(framework::ResourceManager& resources);

}  // namespace game
