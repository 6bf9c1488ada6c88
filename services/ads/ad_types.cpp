/*
 * Makes the reward button component creatable from templates, bound under a string equal to its
 * class name.
 */
#include "services/ads/ad_types.h"

#include "framework/templates/component_registry.h"
#include "services/ads/reward_ad_button_interact_updater.h"

namespace game {

void RegisterAdTypes() {
  framework::ComponentRegistry::RegisterBound<RewardAdButtonInteractUpdater>("RewardAdButtonInteractUpdater");
}

}  // namespace game
