/*
 * Keeps one Signal per event kind in a fixed array; adding, removing, querying and invoking all
 * find their slot through Index.
 */
#include "engine/ui/event_trigger.h"

#include <stdexcept>

namespace engine {

// The enumerators serve as array positions, so they must run from 0 without gaps and agree with
// EventTriggerTypeCount.
int EventTrigger::Index(EventTriggerType type) {
  int i = static_cast<int>(type);
  if (i < 0 || i >= EventTriggerTypeCount) throw std::out_of_range("unknown event trigger type");
  return i;
}

int EventTrigger::AddEntry(EventTriggerType type, Callback callback) {
  // An empty std::function would otherwise throw only when the event is invoked.
  if (!callback) throw std::invalid_argument("EventTrigger::AddEntry needs a callback");
  return entries[Index(type)].AddListener(std::move(callback));
}

bool EventTrigger::RemoveEntry(EventTriggerType type, int id) { return entries[Index(type)].RemoveListener(id); }

void EventTrigger::Clear() {
  for (auto& e : entries) e.RemoveAllListeners();
}

bool EventTrigger::HasEntry(EventTriggerType type) const { return entries[Index(type)].ListenerCount() > 0; }

void EventTrigger::InvokeEntries(EventTriggerType type, PointerEventData& data) { entries[Index(type)].Invoke(data); }

}  // namespace engine
