/*
 * Keeps the opponents' forward speed in step with the player's progress: each completed race
 * raises it by a fixed amount, and unlocking a car drops it back to the floor. Both paths end in
 * Apply, which clamps the speed to the limits of the first-level setting, stores it in the game
 * data and hands the same value to the opponents' car setting.
 */
#include "services/difficulty/ai_difficulty_system.h"

#include <algorithm>

#include "core/events/car_unlocked_event_args.h"
#include "core/events/game_events.h"
#include "core/events/race_complete_event_args.h"
#include "core/settings/ai_setting.h"
#include "core/settings/car_setting.h"
#include "core/settings/setting_registry.h"
#include "data/game_data_system.h"

namespace game {
namespace {
struct SpeedLimits {
  float min = 0;
  float max = 0;
  float increase = 0;
};

/** The limits of the first-level opponent setting; its defaults when the asset is missing. */
SpeedLimits Limits() {
  const auto& setting = SettingRegistry::FirstLevelAiSetting();
  const AiSetting fallback;
  const AiSetting& s = setting ? *setting : fallback;
  SpeedLimits limits{s.AiDynamicForwardSpeedMinValue(), s.AiDynamicForwardSpeedMaxValue(),
                     s.AiDynamicForwardSpeedIncreaseWhenRaceComplete()};
  // A setting whose floor lies above its ceiling must not make std::clamp undefined.
  if (limits.max < limits.min) limits.max = limits.min;
  return limits;
}
}  // namespace

void AiDifficultySystem::OnInit() {
  // Applying the stored speed again brings it within the present limits and sets the car's
  // override before any race event arrives.
  if (GameDataSystem* data = GameDataSystem::Get()) Apply(data->AiForwardSpeed());
  GameEvents::Subscribe(RaceCompleteEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs&) { OnRaceComplete(); });
  GameEvents::Subscribe(CarUnlockedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs&) { OnCarUnlocked(); });
  subscribed = true;
}

void AiDifficultySystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  // Guards against a second shutdown, or one without OnInit.
  if (!subscribed) return;
  GameEvents::Unsubscribe(RaceCompleteEventArgs::EventId, this);
  GameEvents::Unsubscribe(CarUnlockedEventArgs::EventId, this);
  subscribed = false;
}

void AiDifficultySystem::OnRaceComplete() {
  // The event's contents are not read, so the result of the race makes no difference. With limits
  // 10 to 20 and an increase of 0.5, a stored 19.8 becomes 20.3 and Apply cuts it to 20.
  if (GameDataSystem* data = GameDataSystem::Get()) Apply(data->AiForwardSpeed() + Limits().increase);
}

void AiDifficultySystem::OnCarUnlocked() { Apply(Limits().min); }

void AiDifficultySystem::Apply(float speed) {
  GameDataSystem* data = GameDataSystem::Get();
  // Without game data the car setting is left alone too, so the two values do not drift apart.
  if (!data) return;
  const SpeedLimits limits = Limits();
  // A stored speed that is not a number counts as the floor.
  const float clamped = speed == speed ? std::clamp(speed, limits.min, limits.max) : limits.min;
  data->SetAiForwardSpeed(clamped);
  if (const auto& car = SettingRegistry::AiCarSetting()) car->SetOverrideForwardSpeed(clamped);
}

}  // namespace game
