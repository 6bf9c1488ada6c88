#pragma once
// The moments of the race reward's advertisement ("VideoAdShow", "VideoAdClick", "VideoAdClose")
// with the place it was offered, to the analytics system.
#include <string_view>

#include "services/report/rewarded_ad_report.h"

namespace game {

inline void ReportRaceVideoAd(std::string_view eventName, std::string_view placement) { ReportRewardedAd(eventName, placement); }

}  // namespace game
