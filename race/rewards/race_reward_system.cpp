#include "race/rewards/race_reward_system.h"

#include <fmt/format.h>

#include "core/events/car_reach_finish_line_event_args.h"
#include "core/events/combo_event_args.h"
#include "core/events/game_events.h"
#include "core/events/local_player_place_changed_event_args.h"
#include "core/events/race_coin_changed_event_args.h"
#include "core/game_exception.h"
#include "core/settings/ai_setting.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "data/big_number/big_number_utility.h"
#include "data/game_data_system.h"
#include "data/table/vehicle_table.h"
#include "race/entities/car_entity.h"

namespace game {

void RaceRewardSystem::OnInit() {
  raceCoins = 0;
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
    // The player's car is the one that listens to the steering.
    const auto* finished = EventAs<CarReachFinishLineEventArgs>(e);
    if (finished && finished->Car() && finished->Car()->IsPlayer()) Add(placeCoinReward);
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
  GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  if (data && data->RaceLevel() == 1 && setting) return setting->FirstRaceFixedCoinReward();
  return raceCoins;
}

void RaceRewardSystem::Add(const mpz_class& coins) {
  raceCoins += coins;
  coinsChanged = true;
}

void RaceRewardSystem::OnPlaceChanged(int place) {
  // Places behind every opponent of the first race pay nothing; the same count holds in every race.
  const auto& opponents = SettingRegistry::FirstLevelAiSetting();
  if (opponents && place <= opponents->AICount()) Add(placeCoinReward);
}

void RaceRewardSystem::OnCombo(int comboCount) {
  const auto& setting = SettingRegistry::GameSetting();
  const int multiplier = setting ? setting->GetComboCoinMultiplier(comboCount) : 1;
  Add(collideCoinReward * multiplier);
}

}  // namespace game
