/*
 * Decides for one pointer event at a time whether it ends at this object or travels up the
 * hierarchy. HandleEvent looks for callbacks of the event's kind first, then at the stop flag, and
 * only then hands the same event data to the ancestors through PassUp. The flag is read from the
 * template, and handling an event changes nothing in this class.
 */
#include "garage/merge/propagate_event_trigger.h"

#include "engine/scene/game_object.h"
#include "engine/ui/execute_events.h"
#include "framework/templates/template_binder.h"

namespace game {
namespace {
using engine::EventTriggerType;

template <typename H>
void PassUp(engine::GameObject* parent, engine::PointerEventData& data) {
  engine::ExecuteEvents::ExecuteHierarchy<H>(parent, data);
}
}  // namespace

void PropagateEventTrigger::ReadFields(PropagateEventTrigger& trigger, framework::TemplateBinder& b) {
  b.Field("isStopAllEventPropagate", trigger.isStopAllEventPropagate);
}

void PropagateEventTrigger::HandleEvent(EventTriggerType type, engine::PointerEventData& data) {
  if (HasEntry(type)) {
    InvokeEntries(type, data);
    return;
  }
  if (isStopAllEventPropagate) return;
  // The search starts at the parent, which leaves this object out, so the event does not come
  // straight back to this trigger. At a root object there is no parent and the event ends.
  engine::Transform* parentTransform = GetTransform().Parent();
  if (!parentTransform) return;
  engine::GameObject* parent = &parentTransform->GetGameObject();
  // The handler interface is a template argument, fixed at compile time, so each kind needs its
  // own case. A kind without one goes no further.
  switch (type) {
    case EventTriggerType::PointerEnter: PassUp<engine::IPointerEnterHandler>(parent, data); break;
    case EventTriggerType::PointerExit: PassUp<engine::IPointerExitHandler>(parent, data); break;
    case EventTriggerType::PointerDown: PassUp<engine::IPointerDownHandler>(parent, data); break;
    case EventTriggerType::PointerUp: PassUp<engine::IPointerUpHandler>(parent, data); break;
    case EventTriggerType::PointerClick: PassUp<engine::IPointerClickHandler>(parent, data); break;
    case EventTriggerType::InitializePotentialDrag:
      PassUp<engine::IInitializePotentialDragHandler>(parent, data);
      break;
    case EventTriggerType::BeginDrag: PassUp<engine::IBeginDragHandler>(parent, data); break;
    case EventTriggerType::Drag: PassUp<engine::IDragHandler>(parent, data); break;
    case EventTriggerType::EndDrag: PassUp<engine::IEndDragHandler>(parent, data); break;
    case EventTriggerType::Drop: PassUp<engine::IDropHandler>(parent, data); break;
  }
}

}  // namespace game
