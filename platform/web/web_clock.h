#pragma once
// The wall clock of the page: performance.now(), in milliseconds with sub-millisecond steps.
#include "engine/platform/clock.h"

namespace platform {

class WebClock : public engine::IClock {
 public:
  WebClock();
  double FrameSeconds() override;
  double Now() const override;

 private:
  double start;
  double last;
};

}  // namespace platform
