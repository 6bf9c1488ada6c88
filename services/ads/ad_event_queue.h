#pragma once
// SDK events never arrive inside the call that caused them: a provider queues them here and
// delivers them on its next tick, as a real SDK dispatches them to the main thread later.
#include <deque>
#include <functional>
#include <string_view>

namespace game {

class IAdProviderListener;

class AdEventQueue {
 public:
  using Event = std::function<void(IAdProviderListener&)>;

  void SetListener(IAdProviderListener* value) { listener = value; }
  IAdProviderListener* Listener() const { return listener; }

  void Post(Event event) { events.push_back(std::move(event)); }
  /** Delivers what was queued before this call; events posted while delivering wait a tick. */
  void Deliver();
  void Clear() { events.clear(); }
  bool Empty() const { return events.empty(); }

 private:
  IAdProviderListener* listener = nullptr;
  std::deque<Event> events;
};

}  // namespace game
