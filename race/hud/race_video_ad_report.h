#pragma once
// The moments of the race reward's advertisement ("VideoAdShow", "VideoAdClick", "VideoAdClose")
// with the place it was offered. They go to the log until an analytics system takes them.
#include <string_view>

#include "engine/core/log.h"

namespace game {

inline void ReportRaceVideoAd(std::string_view eventName, std::string_view placement) {
  engine::Log::Info("report {0} placement={1}", eventName, placement);
}

}  // namespace game
