#pragma once
// The game's way to the framework's event pool. Without a framework (a unit test of one rule)
// fired events are released unseen instead of leaking.
#include "framework/event/event_pool.h"

namespace game {

class GameEvents {
 public:
  /** Queues the event for the next event-pool update. */
  static void Fire(const void* sender, framework::GameEventArgs* e);
  /** Delivers the event to every handler before returning. */
  static void FireNow(const void* sender, framework::GameEventArgs* e);
  static void Subscribe(int id, const void* owner, framework::EventHandler handler);
  static void Unsubscribe(int id, const void* owner);
};

/** The event as T, or nullptr when a handler bound by id got an object of another class. */
template <typename T>
const T* EventAs(const framework::GameEventArgs& e) {
  return dynamic_cast<const T*>(&e);
}

}  // namespace game
