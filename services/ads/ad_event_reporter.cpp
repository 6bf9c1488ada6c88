#include "services/ads/ad_event_reporter.h"

#include "engine/core/log.h"

namespace game {

void LogAdEventReporter::Report(std::string_view eventName) { engine::Log::Info("analytics event {0}", eventName); }

}  // namespace game
