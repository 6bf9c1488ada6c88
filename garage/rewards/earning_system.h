#pragma once
// Every parked car earns its level's coins once per earning interval, and this system pays the
// sum while the game has focus, in the garage and in races. A rewarded advertisement multiplies
// the payout (and every shown earning figure) for a while; the stored sum itself never is.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "data/big_number/big_number_utility.h"

namespace game {

class EarningSystem final : public GameSystemBase {
 public:
  static EarningSystem* Get() { return GetSystemAs<EarningSystem>(SystemId::EarningSystem); }
  int Id() const override { return SystemId::EarningSystem; }

  void OnInit() override;
  void OnUpdate(float elapseSeconds) override;
  void OnShutdown() override;

  /** The sum of the parked cars' earnings per interval. */
  const BigInteger& EarningPerInterval() const { return earningPerInterval; }
  /** What one payout adds now: multiplied while multiplied earning runs. */
  BigInteger CurrentEarningPerInterval() const;
  bool IsMultipleActive() const { return multipleActive; }
  float MultipleRemainingTime() const { return multipleRemaining; }
  /** Starts (or restarts at full length) multiplied earning. */
  void StartMultipleEarning();
  /** Sums the parked cars again and announces a changed rate. */
  void RecomputeEarning();

 private:
  void PayEarning();
  static float IntervalSeconds();
  static float Multiple();

  float payoutAccumulator = 0;
  BigInteger earningPerInterval = 0;
  bool multipleActive = false;
  float multipleRemaining = 0;
  bool subscribed = false;
};

}  // namespace game
