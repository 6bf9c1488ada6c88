/*
 * Plays the part of an ad network with plain countdowns that Tick runs down. A load request starts
 * a timer, a show request puts up a DesktopAdScreen, and each result is posted to the queue for
 * Tick to deliver, not called from within the request. Init has to come first: until then loads
 * are ignored and rewarded videos are refused. One screen at most is up at a time, and while it
 * is, a further show of either kind is answered with a failure.
 */
#include "services/ads/desktop_ad_provider.h"

#include "engine/core/log.h"
#include "services/ads/desktop_ad_banner.h"
#include "services/ads/desktop_ad_screen.h"

namespace game {

DesktopAdProvider::DesktopAdProvider() = default;
DesktopAdProvider::~DesktopAdProvider() = default;

// The key is only checked for presence, for ValidateIntegration's log line; loads and shows work
// without one.
void DesktopAdProvider::Init(const framework::Secret& appKey) {
  initialized = true;
  keyGiven = !appKey.Empty();
}

void DesktopAdProvider::ValidateIntegration() {
  engine::Log::Info("advertisement integration: desktop provider, application key {0}, no ad networks to check",
                    keyGiven ? "present" : "missing");
}

void DesktopAdProvider::LoadInterstitial() {
  // Asking again while one is loading or ready changes nothing, so a repeated request cannot
  // restart the delay.
  if (!initialized || interstitialReady || interstitialLoad >= 0) return;
  interstitialLoad = LoadSeconds;
}

void DesktopAdProvider::LoadBanner() {
  if (!initialized || (banner && banner->Shown()) || bannerLoad >= 0) return;
  // The band is kept from the request on; the banner fills it when it has loaded.
  if (!banner) banner = std::make_unique<DesktopAdBanner>();
  banner->SetShown(false);
  bannerLoad = LoadSeconds;
}

void DesktopAdProvider::DestroyBanner() {
  // The pending load is cancelled too; otherwise Tick would build a new banner when the countdown
  // ran out.
  bannerLoad = -1;
  banner.reset();
}

// Rewarded videos need no load: one is available whenever no advertisement is on screen.
bool DesktopAdProvider::IsRewardedVideoAvailable() const { return initialized && !screen; }

void DesktopAdProvider::ShowInterstitial() {
  if (!interstitialReady || screen) {
    queue.Post([](IAdProviderListener& l) { l.OnInterstitialShowFailed("no interstitial loaded"); });
    return;
  }
  // An interstitial is used up as soon as it is shown; the next one needs a new LoadInterstitial.
  interstitialReady = false;
  screen = std::make_unique<DesktopAdScreen>(DesktopAdScreen::Kind::Interstitial, InterstitialSeconds, nullptr);
  queue.Post([](IAdProviderListener& l) { l.OnInterstitialShowSucceeded(); });
}

void DesktopAdProvider::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) {
    queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoShowFailed("no rewarded video available"); });
    return;
  }
  skipRequested = false;
  screen = std::make_unique<DesktopAdScreen>(DesktopAdScreen::Kind::Rewarded, RewardedSeconds,
                                             [this] { skipRequested = true; });
  queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoStarted(); });
}

void DesktopAdProvider::Tick(float unscaledSeconds) {
  // Comes before the pause check, so results already queued still go out while the app is paused.
  queue.Deliver();
  // A backgrounded app plays no advertisement and loads nothing.
  if (paused) return;
  // The load completes on the tick that takes the timer below zero: 0.5 s at 0.2 s a tick goes
  // 0.3, 0.1, -0.1, so on the third. The negative rest then marks the timer idle, which makes this
  // fire once per request.
  if (interstitialLoad >= 0 && (interstitialLoad -= unscaledSeconds) < 0) {
    interstitialReady = true;
    queue.Post([](IAdProviderListener& l) { l.OnInterstitialReady(); });
  }
  if (bannerLoad >= 0 && (bannerLoad -= unscaledSeconds) < 0) {
    if (!banner) banner = std::make_unique<DesktopAdBanner>();
    banner->SetShown(true);
    queue.Post([](IAdProviderListener& l) { l.OnBannerLoaded(); });
  }
  if (!screen) return;
  // The skip button is pressed inside the screen's own click handler, so it is acted on here,
  // where destroying the screen cannot pull the button from under its caller.
  if (skipRequested) {
    // Handled ahead of the countdown, so a skip pressed just before the final tick still ends
    // without a reward.
    CloseScreen(false);
    return;
  }
  if (screen->Tick(unscaledSeconds)) CloseScreen(screen->GetKind() == DesktopAdScreen::Kind::Rewarded);
}

void DesktopAdProvider::CloseScreen(bool rewarded) {
  // Read before the reset, which destroys the screen that holds it.
  DesktopAdScreen::Kind kind = screen->GetKind();
  screen.reset();
  skipRequested = false;
  if (kind == DesktopAdScreen::Kind::Interstitial) {
    queue.Post([](IAdProviderListener& l) { l.OnInterstitialClosed(); });
    return;
  }
  // The reward is posted ahead of the close, so a listener that takes a close without a reward as
  // a failure hears of the reward first.
  if (rewarded)
    queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoRewarded(AdReward{"Reward", 1, "DefaultRewardedVideo"}); });
  queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoClosed(); });
}

void DesktopAdProvider::Shutdown() {
  queue.Clear();
  screen.reset();
  banner.reset();
  interstitialLoad = bannerLoad = -1;
}

}  // namespace game
