#pragma once

namespace engine {

/** The phone's vibration motor (recorded, not felt, in the headless backend). */
class IVibrator {
 public:
  virtual ~IVibrator() = default;
  /** A pulse of the given length. */
  virtual void Vibrate(int milliseconds) = 0;
  /** The platform's standard handheld vibration. */
  virtual void DefaultVibrate() = 0;
};

}  // namespace engine
