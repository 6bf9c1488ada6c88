/*
 * Measures page time in seconds: since construction, or since the previous frame call, where a
 * backward step counts as 0.
 */
#include "platform/web/web_clock.h"

#include <emscripten/emscripten.h>

namespace platform {

WebClock::WebClock() : start(emscripten_get_now()), last(start) {}

double WebClock::FrameSeconds() {
  const double now = emscripten_get_now();
  const double seconds = (now - last) / 1000.0;
  last = now;
  return seconds > 0 ? seconds : 0;
}

double WebClock::Now() const { return (emscripten_get_now() - start) / 1000.0; }

}  // namespace platform
