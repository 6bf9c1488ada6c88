/*
 * Plays pulses as SDL haptic rumble. The first non-zero pulse opens haptic device 0; without one,
 * pulses are only recorded.
 */
#include "platform/sdl/sdl_vibrator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace platform {

SdlVibrator::~SdlVibrator() {
  if (haptic) SDL_HapticClose(haptic);
  if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibrator::OpenDevice() {
  // Set before any step can fail, so a missing motor is looked for once, not at every pulse.
  tried = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  subsystemStarted = true;
  if (SDL_NumHaptics() < 1) return;
  haptic = SDL_HapticOpen(0);
  if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
    SDL_HapticClose(haptic);
    haptic = nullptr;
  }
  if (haptic) engine::Log::Info("vibration through {0}", SDL_HapticName(0) ? SDL_HapticName(0) : "a haptic device");
}

void SdlVibrator::Vibrate(int milliseconds) {
  // A request of 9000 becomes 5000; -20 becomes 0, which is recorded but opens nothing.
  milliseconds = std::clamp(milliseconds, 0, 5000);
  pulses.push_back(milliseconds);
  if (milliseconds == 0) return;
  if (!tried) OpenDevice();
  if (haptic) SDL_HapticRumblePlay(haptic, 0.75f, static_cast<Uint32>(milliseconds));
}

}  // namespace platform
