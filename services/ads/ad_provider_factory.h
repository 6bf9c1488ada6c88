#pragma once
// Picks the advertisement provider for a run from the --ads switch.
#include <memory>
#include <string_view>

#include "services/ads/ad_provider.h"

namespace game {

/** "" (no switch): the desktop provider with its on-screen advertisements; "instant": scripted,
 *  every advertisement loads and rewards at once; "off": scripted, nothing is ever available.
 *  std::invalid_argument for any other mode. */
std::unique_ptr<IAdProvider> CreateAdProvider(std::string_view mode);

}  // namespace game
