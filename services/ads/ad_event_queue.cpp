/*
 * Hands queued events to the listener in posting order; without a listener they are removed
 * unheard.
 */
#include "services/ads/ad_event_queue.h"

#include "engine/core/log.h"
#include "services/ads/ad_provider.h"

namespace game {

void AdEventQueue::Deliver() {
  std::size_t count = events.size();
  // An event may call Clear while it runs, so the count alone could outlast the queue.
  for (std::size_t i = 0; i < count && !events.empty(); ++i) {
    Event event = std::move(events.front());
    events.pop_front();
    if (listener) engine::Guarded("advertisement event", [&] { event(*listener); });
  }
}

}  // namespace game
