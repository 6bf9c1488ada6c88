#pragma once
// The ad provider of the desktop build: no network, but the same flow a player meets on a phone.
// Loads answer after a short delay; an interstitial shows a full-screen advertisement that closes
// itself after its countdown; a rewarded video counts down, then grants its reward and closes,
// unless the player skips it; a banner sits along the bottom of the screen.
#include <memory>

#include "services/ads/ad_event_queue.h"
#include "services/ads/ad_provider.h"

namespace game {

class DesktopAdBanner;
class DesktopAdScreen;

class DesktopAdProvider final : public IAdProvider {
 public:
  static constexpr float LoadSeconds = 0.5f;
  static constexpr float InterstitialSeconds = 3.0f;
  static constexpr float RewardedSeconds = 5.0f;

  DesktopAdProvider();
  ~DesktopAdProvider() override;

  void SetListener(IAdProviderListener* listener) override { queue.SetListener(listener); }
  void Init(const framework::Secret& appKey) override;
  void ValidateIntegration() override;
  void OnApplicationPause(bool paused) override { this->paused = paused; }
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;
  void LoadBanner() override;
  void DestroyBanner() override;
  void Tick(float unscaledSeconds) override;
  void Shutdown() override;

  /** The advertisement on screen, or nullptr. */
  DesktopAdScreen* Screen() const { return screen.get(); }
  DesktopAdBanner* Banner() const { return banner.get(); }

 private:
  void CloseScreen(bool rewarded);

  AdEventQueue queue;
  std::unique_ptr<DesktopAdScreen> screen;
  std::unique_ptr<DesktopAdBanner> banner;
  bool initialized = false;
  bool keyGiven = false;
  bool paused = false;
  bool interstitialReady = false;
  float interstitialLoad = -1;  // seconds until the requested interstitial is ready; < 0: none requested
  float bannerLoad = -1;
  bool skipRequested = false;
};

}  // namespace game
