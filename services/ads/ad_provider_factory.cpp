/*
 * Maps the mode text, compared case-sensitively, to a new provider owned by the caller.
 */
#include "services/ads/ad_provider_factory.h"

#include <fmt/format.h>
#include <stdexcept>

#include "services/ads/desktop_ad_provider.h"
#include "services/ads/scripted_ad_provider.h"

namespace game {

std::unique_ptr<IAdProvider> CreateAdProvider(std::string_view mode) {
  // Naming desktop outright gives the same provider as leaving the switch out.
  if (mode.empty() || mode == "desktop") return std::make_unique<DesktopAdProvider>();
  if (mode == "instant") return std::make_unique<ScriptedAdProvider>(AdScript::Instant());
  if (mode == "off") return std::make_unique<ScriptedAdProvider>(AdScript::Off());
  throw std::invalid_argument(fmt::format("unknown advertisement mode '{0}': expected instant or off", mode));
}

}  // namespace game
