/*
 * The three strengths share one gate, TryStart, and pulse only when it lets them through.
 */
#include "services/vibration/vibration_system.h"

#include "data/game_data_system.h"
#include "engine/app/application.h"
#include "engine/core/time.h"

namespace game {

bool VibrationSystem::TryStart() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data || !data->VibrationEnable()) return false;
  float now = static_cast<float>(engine::Time::UnscaledTime());
  // A refused call leaves the last time alone: with calls at 10.0, 10.1 and 10.2 seconds, the
  // first and third pulse.
  if (now - lastVibrationTime < MinimumGapSeconds) return false;
  lastVibrationTime = now;
  return true;
}

void VibrationSystem::VibrateLight() {
  if (TryStart()) engine::Application::Vibrate(LightMilliseconds);
}

void VibrationSystem::VibrateMedium() {
  if (TryStart()) engine::Application::Vibrate(MediumMilliseconds);
}

void VibrationSystem::VibrateStrong() {
  if (TryStart()) engine::Application::DefaultVibrate();
}

}  // namespace game
