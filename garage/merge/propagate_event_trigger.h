#pragma once
// An event trigger that only keeps the pointer events it has callbacks for. Every other kind goes
// on to the nearest ancestor that handles it, so a slot's touch area takes the press and the
// release while drags and clicks still reach the panels around the grid.
#include "engine/ui/event_trigger.h"

namespace framework {
class TemplateBinder;
}

namespace game {

class PropagateEventTrigger final : public engine::EventTrigger {
 public:
  /** Reads isStopAllEventPropagate from a template. */
  static void ReadFields(PropagateEventTrigger& trigger, framework::TemplateBinder& b);

  /** True: kinds without callbacks stop here, as on a plain event trigger. */
  bool isStopAllEventPropagate = false;

 protected:
  void HandleEvent(engine::EventTriggerType type, engine::PointerEventData& data) override;
};

}  // namespace game
