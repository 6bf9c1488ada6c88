#pragma once
// What the game needs from an ad mediation SDK: banners, interstitials and rewarded videos, their
// load and show events, the integration check and the application's pause state. AdSystem is the
// only caller; a provider delivers its events to one listener, always on the main thread.
#include <string>
#include <string_view>

#include "framework/serialization/secret.h"

namespace game {

/** The reward a rewarded video's placement grants; the game decides its own rewards and ignores it. */
struct AdReward {
  std::string name;
  int amount = 0;
  std::string placement;
};

class IAdProviderListener {
 public:
  virtual ~IAdProviderListener() = default;
  virtual void OnBannerLoaded() = 0;
  virtual void OnBannerLoadFailed(std::string_view error) = 0;
  virtual void OnInterstitialReady() = 0;
  virtual void OnInterstitialLoadFailed(std::string_view error) = 0;
  virtual void OnInterstitialShowSucceeded() = 0;
  virtual void OnInterstitialShowFailed(std::string_view error) = 0;
  virtual void OnInterstitialClosed() = 0;
  virtual void OnRewardedVideoShowFailed(std::string_view error) = 0;
  virtual void OnRewardedVideoStarted() = 0;
  virtual void OnRewardedVideoClicked() = 0;
  virtual void OnRewardedVideoClosed() = 0;
  virtual void OnRewardedVideoRewarded(const AdReward& reward) = 0;
};

class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  /** Where events go from now on; nullptr drops them. */
  virtual void SetListener(IAdProviderListener* listener) = 0;
  /** Starts the SDK with the application key; the key is handed on, never written anywhere. */
  virtual void Init(const framework::Secret& appKey) = 0;
  /** The SDK's integration check, a developer aid that only writes to the device log. */
  virtual void ValidateIntegration() = 0;
  /** The application went to the background (true) or came back (false). */
  virtual void OnApplicationPause(bool paused) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  /** Loads a banner of the standard size at the bottom of the screen. */
  virtual void LoadBanner() = 0;
  virtual void DestroyBanner() = 0;

  /** Once per frame with the unscaled frame time; providers deliver their events here. */
  virtual void Tick(float /*unscaledSeconds*/) {}
  /** The game ends: remove whatever the provider shows. */
  virtual void Shutdown() {}
};

}  // namespace game
