#pragma once
// An ad provider that does what its script says, for tests, bots and headless runs: loads that
// succeed, fail or never answer; shows that reward, close without reward, fail or never end. It
// records every call, and delivers its events on the tick after the call, as an SDK would.
#include <vector>

#include "services/ads/ad_event_queue.h"
#include "services/ads/ad_provider.h"

namespace game {

enum class AdLoadOutcome { Succeed, Fail, NeverAnswer };
enum class AdShowOutcome { Complete, CloseWithoutReward, Fail, NeverEnd };

struct AdScript {
  AdLoadOutcome bannerLoad = AdLoadOutcome::Succeed;
  AdLoadOutcome interstitialLoad = AdLoadOutcome::Succeed;
  AdShowOutcome interstitialShow = AdShowOutcome::Complete;
  bool rewardedAvailable = true;
  AdShowOutcome rewardedShow = AdShowOutcome::Complete;
  /** A completed rewarded video reports "closed" before "rewarded" (some networks do). */
  bool closeBeforeReward = false;

  /** Every advertisement loads and plays to its end (--ads instant). */
  static AdScript Instant() { return {}; }
  /** Nothing ever loads and no video is available (--ads off). */
  static AdScript Off();
};

class ScriptedAdProvider final : public IAdProvider {
 public:
  explicit ScriptedAdProvider(AdScript script = AdScript::Instant()) : script(script) {}

  void SetListener(IAdProviderListener* listener) override { queue.SetListener(listener); }
  void Init(const framework::Secret& appKey) override;
  void ValidateIntegration() override { ++validateCalls; }
  void OnApplicationPause(bool paused) override { pauseCalls.push_back(paused); }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override { return initialized && script.rewardedAvailable; }
  void ShowRewardedVideo() override;
  void LoadBanner() override;
  void DestroyBanner() override;
  void Tick(float) override { queue.Deliver(); }
  void Shutdown() override { queue.Clear(); }

  /** The script may be changed at any time; it applies to the next call. */
  AdScript& Script() { return script; }
  /** The key the SDK was started with. */
  const framework::Secret& AppKey() const { return appKey; }
  bool Initialized() const { return initialized; }
  bool BannerShown() const { return bannerShown; }

  int validateCalls = 0;
  int loadInterstitialCalls = 0;
  int loadBannerCalls = 0;
  int destroyBannerCalls = 0;
  int showInterstitialCalls = 0;
  int showRewardedCalls = 0;
  std::vector<bool> pauseCalls;

 private:
  AdScript script;
  AdEventQueue queue;
  framework::Secret appKey;
  bool initialized = false;
  bool interstitialReady = false;
  bool bannerShown = false;
};

}  // namespace game
