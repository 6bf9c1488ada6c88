#include "garage/offers/free_diamond_system.h"

#include <algorithm>
#include <cmath>

#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/utility/wall_clock.h"
#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace game {

bool FreeDiamondSystem::HasClaimsLeft() {
  GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  const int total = setting ? setting->FreeDiamondTotalGetCount() : 10;
  if (data && data->FreeDiamondGetTimes() < total) return true;
  RemoveSelf();
  return false;
}

bool FreeDiamondSystem::LoadNextClaim(double lastClaimUnixSeconds) {
  // Checked first: the claim after the last one needs no configuration entry.
  if (!HasClaimsLeft()) return false;
  GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  if (!setting) {
    RemoveSelf();
    return false;
  }
  try {
    const GameSetting::FreeDiamondReward reward = setting->GetFreeDiamondReward(data->FreeDiamondGetTimes() + 1);
    nextReward = reward.diamonds;
    const double wait = std::max(0.0, static_cast<double>(reward.seconds));
    claimWaitSeconds = wait;
    double remaining = lastClaimUnixSeconds + wait - WallClock::NowUnixSeconds();
    // However the clock moved, a wait never exceeds one interval.
    remaining = std::min(remaining, wait);
    remainingSeconds = static_cast<float>(remaining);
    return true;
  } catch (const GameException& e) {
    engine::Log::Error("free diamonds: {0}", e.what());
    RemoveSelf();
    return false;
  }
}

void FreeDiamondSystem::OnInit() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) {
    RemoveSelf();
    return;
  }
  const double now = WallClock::NowUnixSeconds();
  double last = data->LastGetFreeDiamondUtcTime();
  if (!std::isfinite(last) || last > now) {
    // A claim stored in the future (the clock was set back): the wait starts again from now.
    last = now;
    data->SetLastGetFreeDiamondUtcTime(now);
  }
  if (!LoadNextClaim(last)) return;
  focusListener = engine::Application::FocusChanged().AddListener([this](bool hasFocus) { OnFocusChanged(hasFocus); });
  listening = true;
}

void FreeDiamondSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!listening) return;
  engine::Application::FocusChanged().RemoveListener(focusListener);
  listening = false;
}

void FreeDiamondSystem::OnFocusChanged(bool hasFocus) {
  GameDataSystem* data = GameDataSystem::Get();
  if (!hasFocus || !data || remainingSeconds <= 0) return;
  const double byClock = data->LastGetFreeDiamondUtcTime() + claimWaitSeconds - WallClock::NowUnixSeconds();
  // A clock set back while away leaves the wait as it was.
  if (std::isfinite(byClock) && byClock < remainingSeconds) remainingSeconds = static_cast<float>(byClock);
}

void FreeDiamondSystem::OnUpdate(float) {
  // Real time, not game time: slow motion does not slow the wait.
  if (remainingSeconds > 0) remainingSeconds -= engine::Time::UnscaledDeltaTime();
}

bool FreeDiamondSystem::TryClaim() {
  if (remainingSeconds > 0 || !HasClaimsLeft()) return false;
  GameDataSystem* data = GameDataSystem::Get();
  const int diamonds = nextReward;
  const double now = WallClock::NowUnixSeconds();
  data->SetLastGetFreeDiamondUtcTime(now);
  data->IncreaseFreeDiamondGetTimes();
  data->AddDiamonds(diamonds);
  data->RequestSave();
  LoadNextClaim(now);
  return true;
}

}  // namespace game
