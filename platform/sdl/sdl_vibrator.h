#pragma once
// Vibration: SDL's haptic rumble on a device that has one (a game pad, some phones). Every pulse
// is also recorded, so tests and the desktop, which has no motor, can see what the game asked for.
#include <vector>

#include "engine/platform/vibrator.h"

struct _SDL_Haptic;

namespace platform {

class SdlVibrator : public engine::IVibrator {
 public:
  SdlVibrator() = default;
  SdlVibrator(const SdlVibrator&) = delete;
  SdlVibrator& operator=(const SdlVibrator&) = delete;
  ~SdlVibrator() override;

  void Vibrate(int milliseconds) override;
  void DefaultVibrate() override { Vibrate(DefaultMilliseconds); }

  /** Lengths of the pulses asked for, oldest first. */
  const std::vector<int>& Pulses() const { return pulses; }
  void ClearPulses() { pulses.clear(); }
  bool HasMotor() const { return haptic != nullptr; }

  /** The length of a phone's standard handheld vibration. */
  static constexpr int DefaultMilliseconds = 400;

 private:
  void OpenDevice();
  std::vector<int> pulses;
  _SDL_Haptic* haptic = nullptr;
  bool tried = false;
  bool subsystemStarted = false;
};

}  // namespace platform
