/*
 * Ties a rewarded video to the screen that offers it and to its analytics reports. Show checks
 * readiness, reports the start and hands AdSystem a callback that sorts the result into the parts
 * of Outcome. That callback may outlive the offer, so it holds its own copies of the placement and
 * the outcome, and a lifetime token tells it whether the offer may still be touched.
 */
#include "services/ads/rewarded_ad_offer.h"

#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "services/ads/ad_system.h"
#include "services/report/report_event_system.h"

namespace game {

RewardedAdOffer::RewardedAdOffer(std::string placement, StartReport startReport)
    : placement(std::move(placement)), startReport(startReport) {}

// From here on the tokens held by pending callbacks read as dead, so they leave this object alone.
RewardedAdOffer::~RewardedAdOffer() { lifetime.End(); }

// Static, so the video's callback can still report after the offer is destroyed.
void RewardedAdOffer::Report(std::string_view placement, const char* moment) {
  ReportEventSystem* report = ReportEventSystem::Get();
  if (!report) return;
  // A report that fails never stops the offer.
  engine::Guarded("rewarded advertisement report", [&] {
    const std::string_view name = moment;
    if (name == "VideoAdShow") report->ReportRewardedShow(placement);
    else if (name == "VideoAdClick") report->ReportRewardedClick(placement);
    else if (name == "VideoAdPlay") report->ReportRewardedPlay(placement);
    else report->ReportRewardedClose(placement);
  });
}

void RewardedAdOffer::ReportShown() const { Report(placement, "VideoAdShow"); }

void RewardedAdOffer::ReportPressed() const { Report(placement, "VideoAdClick"); }

bool RewardedAdOffer::Ready() {
  const AdSystem* ads = AdSystem::Get();
  return ads && ads->IsRewardedVideoReady();
}

bool RewardedAdOffer::Show(Outcome outcome) {
  AdSystem* ads = AdSystem::Get();
  // On false no part of the outcome runs, not even failed, so the caller has to handle the refusal
  // itself.
  if (showing || !ads || !ads->IsRewardedVideoReady()) return false;
  Report(placement, startReport == StartReport::Play ? "VideoAdPlay" : "VideoAdShow");
  // Set before the call: if the callback ran inside ShowRewardedVideo, setting it afterwards would
  // leave the offer marked as showing for good.
  showing = true;
  const engine::LifetimeToken alive = lifetime.Token();
  ads->ShowRewardedVideo([this, alive, where = placement, outcome = std::move(outcome)](bool rewarded) {
    const bool offerLives = alive.Alive();
    if (offerLives) showing = false;
    if (!rewarded) {
      if (offerLives && outcome.failed) outcome.failed();
      return;
    }
    // The reward is reported with the placement kept here, also when the offer is gone.
    Report(where, "VideoAdClose");
    // Runs whether or not the offer lives, and before rewarded, so the screen's part finds the
    // reward already granted.
    if (outcome.grant) outcome.grant();
    if (offerLives && outcome.rewarded) outcome.rewarded();
  });
  return true;
}

// The click is reported even when Show then refuses because no video is ready.
bool RewardedAdOffer::Press(Outcome outcome) {
  ReportPressed();
  return Show(std::move(outcome));
}

}  // namespace game
