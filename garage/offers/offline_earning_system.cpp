#include "garage/offers/offline_earning_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "core/utility/wall_clock.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "garage/offers/offline_earning_data.h"
#include "garage/rewards/earning_system.h"

namespace game {

void OfflineEarningSystem::OnInit() {
  focusListener = engine::Application::FocusChanged().AddListener([this](bool hasFocus) { OnFocusChanged(hasFocus); });
  listening = true;
  // The launch is the first return: the record's leave time is the end of the last run.
  MeasureAbsence();
}

void OfflineEarningSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!listening) return;
  engine::Application::FocusChanged().RemoveListener(focusListener);
  listening = false;
}

void OfflineEarningSystem::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) {
    shownSinceFocus = false;
    pendingAbsence.reset();
    return;
  }
  MeasureAbsence();
  if (UIUtility::IsUIFormOpen(UIFormId::CarMergeMainForm)) CheckOfflineEarning();
}

void OfflineEarningSystem::MeasureAbsence() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  const double now = WallClock::NowUnixSeconds();
  const double left = data->LastLeaveGameUtcTime();
  if (!std::isfinite(left) || left > now) {
    // A clock set back (or a damaged record): the player was not away, and the next absence
    // counts from now.
    data->SetLastLeaveGameUtcTime(now);
    pendingAbsence = 0.0;
    return;
  }
  pendingAbsence = now - left;
}

BigInteger OfflineEarningSystem::ComputeReward(double absenceSeconds, int maxUnlockCarLevel,
                                               const BigInteger& perInterval) {
  const VehicleRow* row = VehicleTable::Find(maxUnlockCarLevel);
  if (!row) throw GameException(fmt::format("{0} no key: {1}", "VehicleTable", maxUnlockCarLevel));
  const double cap = std::max(0, row->maxOfflineSeconds);
  const double seconds = std::clamp(absenceSeconds, 0.0, cap);
  BigInteger perSecond = perInterval / OfflineSecondsDivisor;
  return perSecond * static_cast<long>(seconds);
}

void OfflineEarningSystem::CheckOfflineEarning() {
  if (shownSinceFocus) return;
  GameDataSystem* data = GameDataSystem::Get();
  if (!data || data->GameLaunchTimes() <= 1) return;
  const std::optional<double> absence = pendingAbsence;
  pendingAbsence.reset();
  shownSinceFocus = true;
  if (!absence) return;
  const auto& setting = SettingRegistry::GameSetting();
  const int minimum = setting ? setting->OfflineEarningCanGetWhenLeaveGameAtLeastSeconds() : 60;
  if (*absence < minimum) return;
  EarningSystem* earning = EarningSystem::Get();
  const BigInteger perInterval = earning ? earning->EarningPerInterval() : BigInteger(0);
  try {
    auto offer = std::make_shared<OfflineEarningData>();
    offer->reward = ComputeReward(*absence, data->MaxUnlockCarLevel(), perInterval);
    UIUtility::OpenUIFormQueued(UIFormId::OfflineEarningsForm, {}, offer);
  } catch (const GameException& e) {
    // The record's highest car is checked against the table at start-up; should it still be
    // unknown, the player is told nothing and loses nothing already owned.
    engine::Log::Error("offline earnings: {0}", e.what());
  }
}

}  // namespace game
