/*
 * Plays back the outcomes chosen in an AdScript in place of a real advertisement network. Each
 * load or show call counts itself, reads the script at that moment and posts the matching listener
 * events to a queue; Tick delivers them, so the listener does not hear back inside the call that
 * caused the event. Some state changes at once and some only on delivery, so what the getters
 * report can depend on whether a Tick has passed.
 */
#include "services/ads/scripted_ad_provider.h"

namespace game {

AdScript AdScript::Off() {
  AdScript script;
  script.bannerLoad = AdLoadOutcome::NeverAnswer;
  script.interstitialLoad = AdLoadOutcome::NeverAnswer;
  script.rewardedAvailable = false;
  return script;
}

// Rewarded videos need this flag as well as the script's consent; interstitial and banner loads do
// not look at it.
void ScriptedAdProvider::Init(const framework::Secret& key) {
  appKey = key;
  initialized = true;
}

void ScriptedAdProvider::LoadInterstitial() {
  ++loadInterstitialCalls;
  switch (script.interstitialLoad) {
    case AdLoadOutcome::Succeed:
      queue.Post([this](IAdProviderListener& l) {
        // Set on delivery, not in the call: a first load followed by a show before the next Tick
        // still finds nothing loaded and posts a failure.
        interstitialReady = true;
        l.OnInterstitialReady();
      });
      break;
    case AdLoadOutcome::Fail:
      queue.Post([](IAdProviderListener& l) { l.OnInterstitialLoadFailed("scripted load failure"); });
      break;
    case AdLoadOutcome::NeverAnswer:
      break;
  }
}

void ScriptedAdProvider::ShowInterstitial() {
  ++showInterstitialCalls;
  if (!interstitialReady) {
    queue.Post([](IAdProviderListener& l) { l.OnInterstitialShowFailed("no interstitial loaded"); });
    return;
  }
  switch (script.interstitialShow) {
    // An interstitial has no reward event, so both endings post the same pair. The loaded
    // advertisement is used up at once, before the listener hears of it.
    case AdShowOutcome::Complete:
    case AdShowOutcome::CloseWithoutReward:
      interstitialReady = false;
      queue.Post([](IAdProviderListener& l) { l.OnInterstitialShowSucceeded(); });
      queue.Post([](IAdProviderListener& l) { l.OnInterstitialClosed(); });
      break;
    case AdShowOutcome::Fail:
      // interstitialReady stays true after a scripted failure, so the next show can go ahead
      // without another load.
      queue.Post([](IAdProviderListener& l) { l.OnInterstitialShowFailed("scripted show failure"); });
      break;
    case AdShowOutcome::NeverEnd:
      interstitialReady = false;
      queue.Post([](IAdProviderListener& l) { l.OnInterstitialShowSucceeded(); });
      break;
  }
}

void ScriptedAdProvider::ShowRewardedVideo() {
  ++showRewardedCalls;
  // A show does not use up the video: availability follows Init and the script alone, so repeated
  // shows need no load between them.
  if (!IsRewardedVideoAvailable()) {
    queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoShowFailed("no rewarded video available"); });
    return;
  }
  switch (script.rewardedShow) {
    case AdShowOutcome::Complete: {
      queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoStarted(); });
      auto reward = [](IAdProviderListener& l) { l.OnRewardedVideoRewarded(AdReward{"Reward", 1, "DefaultRewardedVideo"}); };
      auto close = [](IAdProviderListener& l) { l.OnRewardedVideoClosed(); };
      // Swaps only the last two events: started, closed, rewarded instead of started, rewarded,
      // closed.
      if (script.closeBeforeReward) {
        queue.Post(close);
        queue.Post(reward);
      } else {
        queue.Post(reward);
        queue.Post(close);
      }
      break;
    }
    case AdShowOutcome::CloseWithoutReward:
      queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoStarted(); });
      queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoClosed(); });
      break;
    case AdShowOutcome::Fail:
      queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoShowFailed("scripted show failure"); });
      break;
    case AdShowOutcome::NeverEnd:
      // Started is the last event posted, so a listener waiting for the close or the reward goes
      // on waiting.
      queue.Post([](IAdProviderListener& l) { l.OnRewardedVideoStarted(); });
      break;
  }
}

void ScriptedAdProvider::LoadBanner() {
  ++loadBannerCalls;
  switch (script.bannerLoad) {
    case AdLoadOutcome::Succeed:
      queue.Post([this](IAdProviderListener& l) {
        bannerShown = true;
        l.OnBannerLoaded();
      });
      break;
    case AdLoadOutcome::Fail:
      queue.Post([](IAdProviderListener& l) { l.OnBannerLoadFailed("scripted load failure"); });
      break;
    case AdLoadOutcome::NeverAnswer:
      break;
  }
}

void ScriptedAdProvider::DestroyBanner() {
  ++destroyBannerCalls;
  bannerShown = false;
}

}  // namespace game
