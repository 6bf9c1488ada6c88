#pragma once
// The moments of a rewarded advertisement the garage reports ("VideoAdClick", "VideoAdPlay", ...)
// with the place it was offered ("VehicleStore", "TripleReward"), to the analytics system.
#include <string_view>

#include "services/report/rewarded_ad_report.h"

namespace game {

inline void ReportVideoAd(std::string_view eventName, std::string_view placement) { ReportRewardedAd(eventName, placement); }

}  // namespace game
