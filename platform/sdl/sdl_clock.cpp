/*
 * Turns differences of SDL's performance counter into seconds; FrameSeconds restarts its interval
 * on each call, so a second caller would shorten the frame, while Now changes nothing.
 */
#include "platform/sdl/sdl_clock.h"

#include <SDL.h>

namespace platform {

SdlClock::SdlClock()
    : start(SDL_GetPerformanceCounter()), last(start), frequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double SdlClock::FrameSeconds() {
  std::uint64_t now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - last) / frequency;
  last = now;
  return seconds;
}

double SdlClock::Now() const { return static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency; }

}  // namespace platform
