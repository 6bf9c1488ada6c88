/*
 * Maps an event name given as text to the matching report method, behind a guard for callers on a
 * screen.
 */
#include "services/report/rewarded_ad_report.h"

#include "engine/core/log.h"
#include "services/report/report_event_system.h"

namespace game {

void ReportRewardedAd(std::string_view eventName, std::string_view placement) {
  ReportEventSystem* report = ReportEventSystem::Get();
  if (!report) return;
  // Reporting throws without the player's record; the guard keeps that from the caller.
  engine::Guarded("rewarded advertisement report", [&] {
    // Names must match exactly; an unknown one only warns.
    if (eventName == "VideoAdShow") report->ReportRewardedShow(placement);
    else if (eventName == "VideoAdClick") report->ReportRewardedClick(placement);
    else if (eventName == "VideoAdPlay") report->ReportRewardedPlay(placement);
    else if (eventName == "VideoAdClose") report->ReportRewardedClose(placement);
    else engine::Log::Warning("{0} is no rewarded advertisement moment", eventName);
  });
}

}  // namespace game
