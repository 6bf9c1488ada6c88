/*
 * Records each positive pulse length, then passes it to the browser, which may do nothing with it.
 */
#include "platform/web/web_vibrator.h"

#include <emscripten/emscripten.h>

namespace platform {
namespace {
// Browsers refuse vibration before the first user gesture, so earlier pulses are skipped.
EM_JS(void, BrowserVibrate, (int milliseconds), {
  if (typeof navigator !== "undefined" && navigator.vibrate && navigator.userActivation &&
      navigator.userActivation.hasBeenActive)
    navigator.vibrate(milliseconds);
});
}  // namespace

void WebVibrator::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  pulses.push_back(milliseconds);
  BrowserVibrate(milliseconds);
}

}  // namespace platform
