#pragma once
// A hidden gesture: OnClick fires only after validClickTimes clicks that each follow the previous
// one within validClickInterval seconds of real time. A click that comes too late ends the run
// without starting a new one.
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/ui/event_interfaces.h"

namespace framework {
class TemplateBinder;
}

namespace game {

class MultiClickInvoker final : public engine::Component, public engine::IPointerClickHandler {
 public:
  int validClickTimes = 2;
  float validClickInterval = 0.1f;

  void Bind(framework::TemplateBinder& b);
  engine::Signal<>& OnClick() { return onClick; }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  /** Counts a click at the given unscaled time. */
  void RegisterClick(double unscaledTime);
  int Count() const { return count; }

 private:
  engine::Signal<> onClick;
  int count = 0;
  double previousClickTime = 0;
};

}  // namespace game
