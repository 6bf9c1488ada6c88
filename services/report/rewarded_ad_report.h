#pragma once
// One call for the moments of a rewarded advertisement ("VideoAdShow", "VideoAdClick",
// "VideoAdPlay", "VideoAdClose") with the place it was offered, for the screens that offer one.
// Nothing happens without the analytics system, and a failing report never stops the offer.
#include <string_view>

namespace game {

void ReportRewardedAd(std::string_view eventName, std::string_view placement);

}  // namespace game
