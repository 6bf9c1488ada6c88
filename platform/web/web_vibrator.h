#pragma once
// Vibration through the browser's navigator.vibrate where the device has it (phones); every pulse
// is recorded too, as on the desktop.
#include <vector>

#include "engine/platform/vibrator.h"

namespace platform {

class WebVibrator : public engine::IVibrator {
 public:
  void Vibrate(int milliseconds) override;
  void DefaultVibrate() override { Vibrate(DefaultMilliseconds); }
  const std::vector<int>& Pulses() const { return pulses; }

  /** The length of a phone's standard handheld vibration. */
  static constexpr int DefaultMilliseconds = 400;

 private:
  std::vector<int> pulses;
};

}  // namespace platform
