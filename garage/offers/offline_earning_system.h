#pragma once
// Pays the parked cars for the time the player was away. The absence is measured the moment the
// game comes back (the launch, or focus regained) against the time the record stored when focus
// was lost; in the garage the offer is queued at once, during a race it waits for the next
// garage entry, so the race's own earning is never paid twice. A clock set back or forward never
// pays more than the cap of the highest unlocked car, nor a negative time.
#include <optional>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "data/big_number/big_number_utility.h"

namespace game {

class OfflineEarningSystem final : public GameSystemBase {
 public:
  /** The earning per interval is divided by this constant to give coins per offline second. */
  static constexpr int OfflineSecondsDivisor = 3;

  static OfflineEarningSystem* Get() { return GetSystemAs<OfflineEarningSystem>(SystemId::OfflineEarningSystem); }
  int Id() const override { return SystemId::OfflineEarningSystem; }

  void OnInit() override;
  void OnShutdown() override;

  /** Queues the offline earnings form for the absence measured last, once per focus period. */
  void CheckOfflineEarning();
  /** The coins for an absence: min(seconds, cap of the highest car) x (per interval / 3).
   *  GameException when the highest car has no table row. */
  static BigInteger ComputeReward(double absenceSeconds, int maxUnlockCarLevel, const BigInteger& perInterval);

  /** The absence measured when the game last came back and not yet offered, in seconds. */
  std::optional<double> PendingAbsence() const { return pendingAbsence; }
  bool ShownSinceFocus() const { return shownSinceFocus; }

 private:
  void OnFocusChanged(bool hasFocus);
  /** Reads the stored leave time against now; a leave time in the future counts as now and is
   *  stored again as now. */
  void MeasureAbsence();

  bool shownSinceFocus = false;
  std::optional<double> pendingAbsence;
  int focusListener = 0;
  bool listening = false;
};

}  // namespace game
