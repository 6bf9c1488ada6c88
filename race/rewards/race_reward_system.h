#pragma once
// Adds up the coins the player wins in a race: the place coins of the player's car for every place
// gained within the opponents' count and once more when it crosses the finish, and the collision
// coins of every combo times the combo's multiplier. The first race pays a fixed amount instead.
// Tells the race form the running total at most once a frame. When the player's car finishes, the
// race is credited to the record at once (coins and race level), whatever the results form does
// later: closing the game on the results keeps the win.
#include <gmpxx.h>

#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

class RaceRewardSystem final : public GameSystemBase {
 public:
  static RaceRewardSystem* Get() { return GetSystemAs<RaceRewardSystem>(SystemId::RaceRewardSystem); }

  int Id() const override { return SystemId::RaceRewardSystem; }
  /** GameException "VehicleTable 没有id N" when the player's highest car has no row. */
  void OnInit() override;
  void OnUpdate(float elapseSeconds) override;
  void OnShutdown() override;

  /** What the race pays: the fixed first-race reward in the first race, else the race's coins; once
   *  credited, what was credited. */
  mpz_class Reward() const;
  /** Credits the race to the record (its reward in coins, and the race level), once; the player's
   *  finish does it, so this only matters where a race ended without one. */
  void Credit();
  /** True once the race was credited to the record. */
  bool Credited() const { return credited; }
  /** The race level of this race: the record's until the finish, the one just driven after it. */
  int RaceLevelOfThisRace() const;
  /** The race level of the race running or just finished: the reward system's when there is one,
   *  else the record's; 0 without either. */
  static int CurrentRaceLevel();
  const mpz_class& RaceCoins() const { return raceCoins; }
  int VehicleId() const { return vehicleId; }
  const mpz_class& PlaceCoinReward() const { return placeCoinReward; }
  const mpz_class& CollideCoinReward() const { return collideCoinReward; }

 private:
  void OnPlaceChanged(int place);
  /** Pays the finish and credits the race to the record, once. */
  void OnPlayerFinished();
  void OnCombo(int comboCount);
  void Add(const mpz_class& coins);

  mpz_class raceCoins;
  int vehicleId = 0;
  mpz_class placeCoinReward;
  mpz_class collideCoinReward;
  bool coinsChanged = false;
  bool credited = false;
  mpz_class creditedReward;
  int finishedRaceLevel = 0;
  bool subscribed = false;
};

}  // namespace game
