#pragma once
// Adds up the coins the player wins in a race: the place coins of the player's car for every place
// gained within the opponents' count and once more when it crosses the finish, and the collision
// coins of every combo times the combo's multiplier. The first race pays a fixed amount instead.
// Tells the race form the running total at most once a frame.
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

  /** What taking the reward pays: the fixed first-race reward in the first race, else the race's coins. */
  mpz_class Reward() const;
  const mpz_class& RaceCoins() const { return raceCoins; }
  int VehicleId() const { return vehicleId; }
  const mpz_class& PlaceCoinReward() const { return placeCoinReward; }
  const mpz_class& CollideCoinReward() const { return collideCoinReward; }

 private:
  void OnPlaceChanged(int place);
  void OnCombo(int comboCount);
  void Add(const mpz_class& coins);

  mpz_class raceCoins;
  int vehicleId = 0;
  mpz_class placeCoinReward;
  mpz_class collideCoinReward;
  bool coinsChanged = false;
  bool subscribed = false;
};

}  // namespace game
