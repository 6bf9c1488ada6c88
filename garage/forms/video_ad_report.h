#pragma once
// The moments of a rewarded advertisement the garage reports ("VideoAdClick", "VideoAdPlay", ...)
// with the place it was offered ("VehicleStore", "TripleReward"). They go to the log until an
// analytics system takes them.
#include <string_view>

#include "engine/core/log.h"

namespace game {

inline void ReportVideoAd(std::string_view eventName, std::string_view placement) {
  engine::Log::Info("report {0} placement={1}", eventName, placement);
}

}  // namespace game
