#pragma once

namespace framework {
class ResourceManager;
}

namespace game {

/** Teaches the resources to load the network probe's setting. */
void RegisterNetTypes(framework::ResourceManager& resources);

}  // namespace game
