#pragma once

namespace engine {

/** Where the frame loop takes real time from: the wall clock in a window, a fixed step headless. */
class IClock {
 public:
  virtual ~IClock() = default;
  /** Real seconds since the previous call (the first call gives the time since construction). */
  virtual double FrameSeconds() = 0;
  /** Seconds since the clock started, for timestamps. */
  virtual double Now() const = 0;
};

}  // namespace engine
