#pragma once
// Advertisements: keeps a banner and an interstitial loaded (retrying with a clamped back-off),
// answers whether an interstitial or a rewarded video can be shown, and shows them with input
// blocked and audio paused. Every show that is asked for ends in exactly one call of its done
// callback, also when it is refused, fails or the provider never reports its end; the block and
// the pause are released on every one of those ends. A bought removal of advertisements stops
// banners and interstitials; rewarded videos stay.
#include <functional>
#include <memory>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "services/ads/ad_event_reporter.h"
#include "services/ads/ad_provider.h"
#include "services/ads/ad_retry_timer.h"

namespace game {

class AdSystem final : public GameSystemBase, private IAdProviderListener {
 public:
  /** Longer than any real advertisement: a show the provider never ends is ended as failed. */
  static constexpr float DefaultShowTimeoutSeconds = 180.0f;

  /** A null reporter reports to the log. */
  explicit AdSystem(std::unique_ptr<IAdProvider> provider, std::unique_ptr<IAdEventReporter> reporter = nullptr);
  ~AdSystem() override;

  static AdSystem* Get() { return GetSystemAs<AdSystem>(SystemId::AdSystem); }
  int Id() const override { return SystemId::AdSystem; }
  void OnInit() override;
  /** Ticks the retry timers and the provider with unscaled time: slow motion delays nothing. */
  void OnUpdate(float elapseSeconds) override;
  void OnShutdown() override;

  /** Not removed, the cool-down since the last interstitial (and since start-up) is over, and
   *  the provider has one loaded. */
  bool CanShowInterstitial() const;
  /** Shows an interstitial; done runs once when it closed, failed or could not be shown. */
  void ShowInterstitial(std::function<void()> done);
  bool IsRewardedVideoReady() const;
  /** Shows a rewarded video; done(true) once when the reward is granted, done(false) once when
   *  it closed without reward, failed or could not be shown. */
  void ShowRewardedVideo(std::function<void(bool rewarded)> done);

  /** Asks the provider to check its integration (the settings form's hidden developer gesture). */
  void ValidateIntegration() { provider->ValidateIntegration(); }

  /** An advertisement is on screen and its done callback is pending. */
  bool IsShowing() const { return showing != Showing::None; }
  int InterstitialsShown() const { return interstitialsShown; }
  /** Rewarded videos watched to their reward since start-up. */
  int RewardedVideosWatched() const { return rewardedVideosWatched; }
  const AdRetryTimer& BannerTimer() const { return bannerTimer; }
  const AdRetryTimer& InterstitialTimer() const { return interstitialTimer; }
  IAdProvider& Provider() { return *provider; }
  void SetShowTimeoutSeconds(float seconds) { showTimeoutSeconds = seconds; }

 private:
  enum class Showing { None, Interstitial, Rewarded };

  void OnBannerLoaded() override;
  void OnBannerLoadFailed(std::string_view error) override;
  void OnInterstitialReady() override;
  void OnInterstitialLoadFailed(std::string_view error) override;
  void OnInterstitialShowSucceeded() override;
  void OnInterstitialShowFailed(std::string_view error) override;
  void OnInterstitialClosed() override;
  void OnRewardedVideoShowFailed(std::string_view error) override;
  void OnRewardedVideoStarted() override {}
  void OnRewardedVideoClicked() override {}
  void OnRewardedVideoClosed() override;
  void OnRewardedVideoRewarded(const AdReward& reward) override;

  bool AdsRemoved() const;
  float CoolDownSeconds() const;
  void Report(std::string_view eventName);
  /** Blocks input and pauses audio for an advertisement on screen. */
  void BeginShow(Showing kind);
  /** Releases what BeginShow took. */
  void EndShow();
  void FinishInterstitial();
  void FinishRewarded(bool rewarded);
  static void SetInputBlocked(bool blocked);

  std::unique_ptr<IAdProvider> provider;
  std::unique_ptr<IAdEventReporter> reporter;
  AdRetryTimer interstitialTimer;
  AdRetryTimer bannerTimer;
  std::function<void()> pendingInterstitialDone;
  std::function<void(bool)> pendingRewardedDone;
  double lastInterstitialTime = 0;
  int interstitialsShown = 0;
  int rewardedVideosWatched = 0;
  Showing showing = Showing::None;
  float showElapsed = 0;
  float showTimeoutSeconds = DefaultShowTimeoutSeconds;
  bool audioPausedByAd = false;
  bool initialized = false;
  // Set once the player has bought the removal: the banner that was up goes at once.
  bool removalApplied = false;
  int focusListener = 0;
};

}  // namespace game
