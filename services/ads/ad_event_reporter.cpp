/*
 * Turns an advertisement moment's name into the matching ReportEventSystem call by exact text; an
 * unknown name is only logged, and without a report system the method returns before even that.
 */
#include "services/ads/ad_event_reporter.h"

#include "engine/core/log.h"
#include "services/report/report_event_system.h"

namespace game {

void AnalyticsAdEventReporter::Report(std::string_view eventName) {
  ReportEventSystem* report = ReportEventSystem::Get();
  if (!report) return;
  if (eventName == "WebAdShow") report->ReportInterstitialShow();
  else if (eventName == "WebAdPlay") report->ReportInterstitialPlay();
  else if (eventName == "WebAdClose") report->ReportInterstitialClose();
  else engine::Log::Warning("advertisement moment {0} has no analytics event", eventName);
}

}  // namespace game
