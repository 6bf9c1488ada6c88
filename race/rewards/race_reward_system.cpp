#include "race/rewards/race_reward_system.h"

#include <fmt/format.h>

#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "core/settings/ai_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "data/big_number/big_number_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "race/entities/car_entity.h"
#include "race/events/car_reach_finish_line_event_args.h"
#include "race/events/combo_event_args.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/events/race_coin_changed_event_args.h"
#include "race/hud/race_standings.h"
#include "race/systems/local_player_car_system.h"

namespace game {

void RaceRewardSystem::OnInit() {
  raceCoins = 0;
  credited = false;
  creditedReward = 0;
  finishedRaceLevel = 0;
  if (GameDataSystem* data = GameDataSystem::Get()) {
    vehicleId = data->MaxUnlockCarLevel();
    const VehicleRow* row = VehicleTable::Find(vehicleId);
    if (!row) throw GameException(fmt::format("{0} 没有id {1}", "VehicleTable", vehicleId));
    placeCoinReward = BigNumberUtility::ParseBigInteger(row->placeCoinReward);
    collideCoinReward = BigNumberUtility::ParseBigInteger(row->collideCoinReward);
  }
  subscribed = true;
  GameEvents::Subscribe(LocalPlayerPlaceChangedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) {
                          if (const auto* changed = EventAs<LocalPlayerPlaceChangedEventArgs>(e)) OnPlaceChanged(changed->Place());
                        });
  GameEvents::Subscribe(ComboEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    if (const auto* combo = EventAs<ComboEventArgs>(e)) OnCombo(combo->ComboCount());
  });
  GameEvents::Subscribe(CarReachFinishLineEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    // The local player's car, known by its system: the race's own finish handler may already have
    // taken the car's steering away.
    const auto* finished = EventAs<CarReachFinishLineEventArgs>(e);
    if (finished && finished->Car() && finished->Car() == LocalPlayerCarSystem::LocalPlayerCar()) OnPlayerFinished();
  });
}

void RaceRewardSystem::OnUpdate(float) {
  if (!coinsChanged) return;
  coinsChanged = false;
  GameEvents::Fire(this, RaceCoinChangedEventArgs::Create(raceCoins));
}

void RaceRewardSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!subscribed) return;
  subscribed = false;
  GameEvents::Unsubscribe(LocalPlayerPlaceChangedEventArgs::EventId, this);
  GameEvents::Unsubscribe(ComboEventArgs::EventId, this);
  GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this);
}

mpz_class RaceRewardSystem::Reward() const {
  if (credited) return creditedReward;
  GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  if (data && data->RaceLevel() == 1 && setting) return setting->FirstRaceFixedCoinReward();
  return raceCoins;
}

void RaceRewardSystem::Add(const mpz_class& coins) {
  raceCoins += coins;
  coinsChanged = true;
}

int RaceRewardSystem::RaceLevelOfThisRace() const {
  if (credited) return finishedRaceLevel;
  const GameDataSystem* data = GameDataSystem::Get();
  return data ? data->RaceLevel() : 0;
}

int RaceRewardSystem::CurrentRaceLevel() {
  if (const RaceRewardSystem* rewards = Get()) return rewards->RaceLevelOfThisRace();
  const GameDataSystem* data = GameDataSystem::Get();
  return data ? data->RaceLevel() : 0;
}

void RaceRewardSystem::OnPlayerFinished() {
  if (credited) return;
  Add(placeCoinReward);
  Credit();
}

void RaceRewardSystem::Credit() {
  if (credited) return;
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // The reward is reckoned at the level just driven (the first race pays its fixed amount), then
  // the level goes up.
  finishedRaceLevel = data->RaceLevel();
  creditedReward = Reward();
  credited = true;
  data->AddCoins(creditedReward, CoinSource::Race);
  data->IncreaseRaceLevel();
}

void RaceRewardSystem::OnPlaceChanged(int place) {
  // The place the player starts from is no gain (the placing announces it when the race begins).
  const RaceStandings* standings = RaceStandings::Current();
  if (credited || (standings && place >= standings->CarCount())) return;
  // Places behind every opponent of the first race pay nothing; the same count holds in every race.
  const auto& opponents = SettingRegistry::FirstLevelAiSetting();
  if (opponents && place <= opponents->AICount()) Add(placeCoinReward);
}

void RaceRewardSystem::OnCombo(int comboCount) {
  // What is broken after the finish was not part of the credited race.
  if (credited) return;
  const auto& setting = SettingRegistry::GameSetting();
  const int multiplier = setting ? setting->GetComboCoinMultiplier(comboCount) : 1;
  Add(collideCoinReward * multiplier);
}

}  // namespace game
