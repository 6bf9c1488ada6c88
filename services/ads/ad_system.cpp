/*
 * Runs interstitials, rewarded videos and the banner over one provider, with at most one
 * full-screen advertisement at a time. A show request records its kind in showing, pauses the
 * sound and blocks input; a later provider event or the timeout in OnUpdate ends it, undoes both
 * and runs the caller's callback. Load failures and used-up interstitials arm retry timers, which
 * ask the provider for the next load. OnUpdate has to keep running, since it drives the timers,
 * the provider's events and the timeout.
 */
#include "services/ads/ad_system.h"

#include "core/events/ad_shown_event_args.h"
#include "core/events/game_events.h"
#include "core/settings/advertisement_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "core/ui/black_form.h"

namespace game {

AdSystem::AdSystem(std::unique_ptr<IAdProvider> provider, std::unique_ptr<IAdEventReporter> reporter)
    : provider(std::move(provider)),
      reporter(reporter ? std::move(reporter) : std::make_unique<AnalyticsAdEventReporter>()),
      interstitialTimer([this](int) { this->provider->LoadInterstitial(); }),
      bannerTimer([this](int) { this->provider->LoadBanner(); }) {
  // The parameter of the same name was moved from above, so the check must go through this.
  if (!this->provider) throw std::invalid_argument("AdSystem needs an advertisement provider");
}

AdSystem::~AdSystem() {
  provider->SetListener(nullptr);
  // OnShutdown zeroes focusListener, so the listener is not removed twice when both run.
  if (focusListener) engine::Application::FocusChanged().RemoveListener(focusListener);
}

void AdSystem::OnInit() {
  initialized = true;
  // Set before Init, because a provider without a listener drops its events.
  provider->SetListener(this);
  focusListener = engine::Application::FocusChanged().AddListener(
      [this](bool hasFocus) { provider->OnApplicationPause(!hasFocus); });
  const auto& setting = SettingRegistry::AdvertisementSetting();
  if (!setting) engine::Log::Warning("AdvertisementSetting is not loaded; advertisements start without an application key");
  framework::Secret appKey = setting ? setting->AppKey() : framework::Secret{};
  if (setting && appKey.Empty()) engine::Log::Warning("AdvertisementSetting has no application key for this platform");
  provider->Init(appKey);
  provider->ValidateIntegration();
  // If advertisements are already removed at the start there is no banner to destroy, so OnUpdate
  // must not react to it later.
  removalApplied = AdsRemoved();
  if (!AdsRemoved()) {
    // The first loads also go through the timers: with no failures counted yet, they are requested
    // after the 2 s delay.
    interstitialTimer.Arm();
    bannerTimer.Arm();
  }
}

void AdSystem::OnUpdate(float) {
  // Catches a removal that happens during the session and takes the banner down once.
  if (!removalApplied && AdsRemoved()) {
    removalApplied = true;
    provider->DestroyBanner();
  }
  // Unscaled time keeps the retries and the timeout running while the game's time scale is zero.
  float dt = engine::Time::UnscaledDeltaTime();
  interstitialTimer.Tick(dt);
  bannerTimer.Tick(dt);
  // Ticked before the timeout check, so an end event delivered in this frame wins over the
  // timeout.
  provider->Tick(dt);
  if (showing == Showing::None) return;
  showElapsed += dt;
  // Without this limit, an end event that never comes would leave the input blocked and the sound
  // paused.
  if (showElapsed < showTimeoutSeconds) return;
  engine::Log::Warning("the advertisement did not end within {0} s; it counts as failed", showTimeoutSeconds);
  if (showing == Showing::Interstitial)
    FinishInterstitial();
  else
    FinishRewarded(false);
}

void AdSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!initialized) return;
  initialized = false;
  if (focusListener) engine::Application::FocusChanged().RemoveListener(focusListener);
  focusListener = 0;
  // The game is going: the screens the callbacks would touch are going too, so they are dropped,
  // but nothing stays blocked or paused.
  pendingInterstitialDone = nullptr;
  pendingRewardedDone = nullptr;
  // EndShow rather than a Finish method: it restores input and sound without running a callback.
  if (showing != Showing::None) EndShow();
  provider->SetListener(nullptr);
  provider->Shutdown();
}

bool AdSystem::AdsRemoved() const {
  const GameDataSystem* data = GameDataSystem::Get();
  // Without a data system, advertisements count as not removed.
  return data && data->IsAdsRemoved();
}

float AdSystem::CoolDownSeconds() const {
  const auto& setting = SettingRegistry::AdvertisementSetting();
  static const AdvertisementSetting defaults;
  // With no setting loaded, the cool-down comes from a default-constructed one.
  return (setting ? *setting : defaults).InterstitialAdCoolDownSeconds();
}

void AdSystem::Report(std::string_view eventName) {
  engine::Guarded("advertisement report", [&] { reporter->Report(eventName); });
}

bool AdSystem::CanShowInterstitial() const {
  if (AdsRemoved()) return false;
  // The time is measured from the last close, not from the start of the show: with a cool-down of
  // 30 s, a close at 100 s allows the next interstitial from 130 s.
  if (engine::Time::UnscaledTime() - lastInterstitialTime < CoolDownSeconds()) return false;
  return provider->IsInterstitialReady();
}

bool AdSystem::IsRewardedVideoReady() const { return provider->IsRewardedVideoAvailable(); }

void AdSystem::ShowInterstitial(std::function<void()> done) {
  if (showing != Showing::None || !CanShowInterstitial()) {
    if (showing != Showing::None) engine::Log::Warning("an interstitial was asked for while an advertisement shows");
    // done runs even when nothing is shown, so a caller can continue its flow from there without
    // checking first.
    if (done) engine::Guarded("interstitial done", done);
    return;
  }
  Report("WebAdShow");
  pendingInterstitialDone = std::move(done);
  // The state is set before the provider is called, because the event handlers ignore show events
  // that don't match showing.
  BeginShow(Showing::Interstitial);
  provider->ShowInterstitial();
}

void AdSystem::ShowRewardedVideo(std::function<void(bool)> done) {
  if (showing != Showing::None || !IsRewardedVideoReady()) {
    if (showing != Showing::None) engine::Log::Warning("a rewarded video was asked for while an advertisement shows");
    // A refused request reports false at once, so the caller gives no reward.
    if (done) engine::Guarded("rewarded video done", [&] { done(false); });
    return;
  }
  pendingRewardedDone = std::move(done);
  BeginShow(Showing::Rewarded);
  provider->ShowRewardedVideo();
}

void AdSystem::BeginShow(Showing kind) {
  showing = kind;
  showElapsed = 0;
  // Our own full-screen advertisement plays inside the game, so the game's sound must stop under
  // it on every platform, not only where the SDK leaves the app running.
  engine::AudioListener::SetPaused(engine::AudioPauseReason::Advertisement, true);
  // Remembers that the pause was set here, so EndShow lifts it only then.
  audioPausedByAd = true;
  SetInputBlocked(true);
}

void AdSystem::EndShow() {
  showing = Showing::None;
  showElapsed = 0;
  SetInputBlocked(false);
  // The sound switch works through the listener volume, so un-pausing never unmutes.
  if (audioPausedByAd) engine::AudioListener::SetPaused(engine::AudioPauseReason::Advertisement, false);
  audioPausedByAd = false;
}

void AdSystem::SetInputBlocked(bool blocked) {
  // Without the black form there is nothing to switch, and the show goes on with input unblocked.
  if (auto* black = UIUtility::GetUIForm<BlackForm>(UIFormId::BlackForm)) black->EnableBlock(blocked);
}

// The state is cleared and the callback moved out before it runs, so done may ask for another
// advertisement; clearing the slot afterwards would erase the callback that request had just
// stored.
void AdSystem::FinishInterstitial() {
  EndShow();
  auto done = std::move(pendingInterstitialDone);
  pendingInterstitialDone = nullptr;
  if (done) engine::Guarded("interstitial done", done);
}

void AdSystem::FinishRewarded(bool rewarded) {
  EndShow();
  // Raised before done runs, so the callback already sees the new total.
  if (rewarded) ++rewardedVideosWatched;
  auto done = std::move(pendingRewardedDone);
  pendingRewardedDone = nullptr;
  if (done) engine::Guarded("rewarded video done", [&] { done(rewarded); });
}

void AdSystem::OnBannerLoaded() {
  bannerTimer.Reset();
  // A load requested before the removal can still finish after it, so the banner is taken down
  // here too.
  if (AdsRemoved()) provider->DestroyBanner();
}

void AdSystem::OnBannerLoadFailed(std::string_view error) {
  engine::Log::Info("banner load failed: {0}", error);
  bannerTimer.CountFailure();
  if (!AdsRemoved()) bannerTimer.Arm();
}

void AdSystem::OnInterstitialReady() { interstitialTimer.Reset(); }

void AdSystem::OnInterstitialLoadFailed(std::string_view error) {
  engine::Log::Info("interstitial load failed: {0}", error);
  interstitialTimer.CountFailure();
  if (!AdsRemoved()) interstitialTimer.Arm();
}

void AdSystem::OnInterstitialShowSucceeded() {
  // A success that arrives after the timeout is neither reported nor counted.
  if (showing != Showing::Interstitial) return;
  Report("WebAdPlay");
  ++interstitialsShown;
  GameEvents::Fire(this, AdShownEventArgs::Create(interstitialsShown));
}

void AdSystem::OnInterstitialClosed() {
  // The provider used up its interstitial whether or not we still waited for it.
  if (!AdsRemoved()) interstitialTimer.Arm();
  if (showing != Showing::Interstitial) return;
  Report("WebAdClose");
  // Stored before done runs, so a request made from inside the callback already meets the new
  // cool-down.
  lastInterstitialTime = engine::Time::UnscaledTime();
  FinishInterstitial();
}

void AdSystem::OnInterstitialShowFailed(std::string_view error) {
  engine::Log::Info("interstitial show failed: {0}", error);
  // A failed show lengthens the back-off just as a failed load does, but leaves
  // lastInterstitialTime alone, so the cool-down does not restart.
  interstitialTimer.CountFailure();
  if (!AdsRemoved()) interstitialTimer.Arm();
  if (showing == Showing::Interstitial) FinishInterstitial();
}

void AdSystem::OnRewardedVideoShowFailed(std::string_view error) {
  engine::Log::Info("rewarded video show failed: {0}", error);
  if (showing == Showing::Rewarded) FinishRewarded(false);
}

void AdSystem::OnRewardedVideoClosed() {
  // The first event to end the show settles the result: a close that follows the reward finds
  // showing already None and changes nothing.
  if (showing == Showing::Rewarded) FinishRewarded(false);
}

void AdSystem::OnRewardedVideoRewarded(const AdReward&) {
  if (showing == Showing::Rewarded) FinishRewarded(true);
}

}  // namespace game
