#pragma once
// Events by integer id between parts that do not know each other. Fire queues an event until
// the next Update; FireNow delivers it before returning. Either way the event object is
// released to the ReferencePool once every handler has seen it. Main thread only.
#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/event/game_event_args.h"

namespace framework {

using EventHandler = std::function<void(const void* sender, const GameEventArgs& e)>;

class EventPool {
 public:
  EventPool() = default;
  EventPool(const EventPool&) = delete;
  EventPool& operator=(const EventPool&) = delete;
  ~EventPool();

  /** Adds owner's handler for id. A handler added while an event is being delivered gets only
   *  later events. Subscribing the same owner to the same id again replaces its handler. */
  void Subscribe(int id, const void* owner, EventHandler handler);
  /** Removes owner's handler for id; from now on it is not called, even for an event that is
   *  being delivered at this moment. Unknown pairs are ignored. */
  void Unsubscribe(int id, const void* owner);
  /** True when owner has a handler for id. */
  bool Check(int id, const void* owner) const;
  /** The number of handlers subscribed to id. */
  std::size_t Count(int id) const;

  /** Queues e for the next Update. An event fired while Update delivers waits for the Update after,
   *  so handlers that fire events cannot keep one frame busy forever. */
  void Fire(const void* sender, GameEventArgs* e);
  /** Delivers e to the handlers of its id now, then releases it. */
  void FireNow(const void* sender, GameEventArgs* e);
  /** Delivers the events queued before this call, in firing order. */
  void Update();
  /** Called for an event whose id has no handler; empty to drop such events silently. */
  void SetDefaultHandler(EventHandler handler);

  std::size_t QueuedCount() const { return queue.size(); }
  /** Releases queued events without delivering them and removes every handler. */
  void Shutdown();

 private:
  struct Subscription {
    const void* owner;
    EventHandler handler;
    bool active = true;
  };
  struct QueuedEvent {
    const void* sender;
    GameEventArgs* e;
  };
  void Deliver(const void* sender, GameEventArgs& e);
  void Remove(int id, const void* owner);

  std::unordered_map<int, std::vector<std::shared_ptr<Subscription>>> handlers;
  std::vector<QueuedEvent> queue;
  std::vector<QueuedEvent> delivering;
  EventHandler defaultHandler;
  bool updating = false;
};

}  // namespace framework
