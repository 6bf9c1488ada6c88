/*
 * Keeps the parked cars' summed earning up to date and pays it out on a timer. Merging, buying or
 * recycling a car triggers RecomputeEarning, which replaces the sum and fires the new rate.
 * OnUpdate counts time towards the next payout and counts multiplied earning down. The multiplier
 * is applied on reading, in CurrentEarningPerInterval, so starting or ending it needs its own
 * events although the sum stays the same.
 */
#include "garage/rewards/earning_system.h"

#include <algorithm>

#include "core/events/car_bought_event_args.h"
#include "core/events/car_merged_event_args.h"
#include "core/events/car_recycled_event_args.h"
#include "core/events/game_events.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/app/application.h"
#include "garage/events/earning_rate_changed_event_args.h"
#include "garage/events/multiple_earning_changed_event_args.h"

namespace game {

float EarningSystem::IntervalSeconds() {
  const auto& setting = SettingRegistry::GameSetting();
  // Without settings the interval is 3 seconds, so callers can divide by it before any are loaded.
  return setting ? setting->IdleCoinEarningIntervalTime() : 3.0f;
}

float EarningSystem::Multiple() {
  const auto& setting = SettingRegistry::GameSetting();
  return static_cast<float>(setting ? setting->IdleCoinRainMultiple() : 3);
}

void EarningSystem::OnInit() {
  RecomputeEarning();
  auto recompute = [this](const void*, const framework::GameEventArgs&) { RecomputeEarning(); };
  GameEvents::Subscribe(CarMergedEventArgs::EventId, this, recompute);
  GameEvents::Subscribe(CarBoughtEventArgs::EventId, this, recompute);
  GameEvents::Subscribe(CarRecycledEventArgs::EventId, this, recompute);
  subscribed = true;
}

void EarningSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  // Only a system that got through OnInit has handlers to remove, and a second shutdown finds
  // none.
  if (!subscribed) return;
  GameEvents::Unsubscribe(CarMergedEventArgs::EventId, this);
  GameEvents::Unsubscribe(CarBoughtEventArgs::EventId, this);
  GameEvents::Unsubscribe(CarRecycledEventArgs::EventId, this);
  subscribed = false;
}

BigInteger EarningSystem::CurrentEarningPerInterval() const {
  return multipleActive ? BigNumberUtility::MultiplyByFloat(earningPerInterval, Multiple()) : earningPerInterval;
}

void EarningSystem::RecomputeEarning() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  BigInteger sum = 0;
  // Gift-wrapped cars earn too: every level in the twelve slots counts.
  for (int level : data->GetSlotCarLevels()) {
    if (level <= 0) continue;
    if (const VehicleRow* row = VehicleTable::Find(level)) sum += BigNumberUtility::ParseBigInteger(row->idleCoinEarning);
  }
  // An unchanged sum fires nothing. The comparison uses the unmultiplied sum, so it cannot notice
  // the multiplier switching on or off.
  if (sum == earningPerInterval) return;
  earningPerInterval = sum;
  BigInteger current = CurrentEarningPerInterval();
  BigInteger perSecond = BigNumberUtility::DivideByFloat(current, IntervalSeconds());
  GameEvents::Fire(this, EarningRateChangedEventArgs::Create(current, perSecond));
}

void EarningSystem::OnUpdate(float elapseSeconds) {
  float dt = elapseSeconds;
  if (engine::Application::IsFocused()) {
    // A long frame (a hitch, a debugger) pays one interval at most.
    dt = std::min(dt, 1.0f);
    payoutAccumulator += dt;
    const float interval = IntervalSeconds();
    if (payoutAccumulator >= interval) {
      // The surplus carries over: with a 3 s interval, 2.9 s plus a 0.25 s frame pays once and
      // leaves 0.15 s.
      payoutAccumulator -= interval;
      PayEarning();
    }
  }
  // This countdown runs without focus too, then by the full frame time, while payouts stand still.
  // The update that takes it to zero or below leaves the flag set; the next one ends the
  // multiplied earning.
  if (multipleRemaining > 0) {
    multipleRemaining -= dt;
  } else if (multipleActive) {
    // The flag drops first so that the recomputed rate is the plain one. The rate is fired again
    // below because RecomputeEarning stays silent when the sum has not changed.
    multipleActive = false;
    RecomputeEarning();
    GameEvents::Fire(this, MultipleEarningChangedEventArgs::Create(false, earningPerInterval));
    GameEvents::Fire(this, EarningRateChangedEventArgs::Create(
                               earningPerInterval, BigNumberUtility::DivideByFloat(earningPerInterval, IntervalSeconds())));
  }
}

void EarningSystem::PayEarning() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data || earningPerInterval <= 0) return;
  data->AddCoins(CurrentEarningPerInterval(), CoinSource::Idle);
}

void EarningSystem::StartMultipleEarning() {
  // Set before the earning is read below, so both events carry the multiplied figure.
  multipleActive = true;
  const auto& setting = SettingRegistry::GameSetting();
  multipleRemaining = setting ? setting->IdleCoinRainMultipleEarningDuration() : 180.0f;
  BigInteger m = CurrentEarningPerInterval();
  GameEvents::Fire(this, MultipleEarningChangedEventArgs::Create(true, m));
  GameEvents::Fire(this, EarningRateChangedEventArgs::Create(m, BigNumberUtility::DivideByFloat(m, IntervalSeconds())));
}

}  // namespace game
