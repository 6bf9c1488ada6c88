#pragma once
// Real time from SDL's high-resolution counter.
#include <cstdint>

#include "engine/platform/clock.h"

namespace platform {

class SdlClock : public engine::IClock {
 public:
  SdlClock();
  double FrameSeconds() override;
  double Now() const override;

 private:
  std::uint64_t start;
  std::uint64_t last;
  double frequency;
};

}  // namespace platform
