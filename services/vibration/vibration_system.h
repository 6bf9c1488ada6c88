#pragma once
// Turns game moments into short haptic pulses, respecting the player's switch and a minimum gap
// that all strengths share.
#include "core/system/game_system_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"

namespace game {

class VibrationSystem final : public GameSystemBase {
 public:
  static constexpr float MinimumGapSeconds = 0.15f;
  static constexpr int LightMilliseconds = 15;
  static constexpr int MediumMilliseconds = 25;

  static VibrationSystem* Get() { return GetSystemAs<VibrationSystem>(SystemId::VibrationSystem); }
  int Id() const override { return SystemId::VibrationSystem; }

  void VibrateLight();
  void VibrateMedium();
  /** The platform's default handheld vibration. */
  void VibrateStrong();

 private:
  /** True, and the gap restarts, when the player allows vibration and the gap has passed. */
  bool TryStart();
  float lastVibrationTime = 0;
};

/** The same three pulses for callers that may run without the system. */
class VibrationUtility {
 public:
  static void VibrateLight() {
    if (auto* s = VibrationSystem::Get()) s->VibrateLight();
  }
  static void VibrateMedium() {
    if (auto* s = VibrationSystem::Get()) s->VibrateMedium();
  }
  static void VibrateStrong() {
    if (auto* s = VibrationSystem::Get()) s->VibrateStrong();
  }
};

}  // namespace game
