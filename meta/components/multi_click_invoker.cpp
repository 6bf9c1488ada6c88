/*
 * Counts quick successive clicks and fires once the required number is reached, then starts over
 * from zero.
 */
#include "meta/components/multi_click_invoker.h"

#include "engine/core/time.h"
#include "framework/templates/template_binder.h"

namespace game {

void MultiClickInvoker::Bind(framework::TemplateBinder& b) {
  b.Field("validClickTimes", validClickTimes);
  b.Field("validClickInterval", validClickInterval);
}

void MultiClickInvoker::OnPointerClick(engine::PointerEventData&) { RegisterClick(engine::Time::UnscaledTime()); }

void MultiClickInvoker::RegisterClick(double t) {
  if (count > 0 && t - previousClickTime <= validClickInterval) {
    if (++count >= validClickTimes) {
      count = 0;
      onClick.Invoke();
    }
  } else {
    // With a 0.1 s interval, clicks at 0, 0.3 and 0.35 s give counts of 1, 0 and 1.
    count = count == 0 ? 1 : 0;
  }
  previousClickTime = t;
}

}  // namespace game
