/*
 * Queues events and hands them to the handlers subscribed to their id. Fire passes ownership of
 * the event to the pool, which releases it after delivery or, if still queued, at Shutdown.
 * Handlers may subscribe, unsubscribe or fire while a delivery runs, so deliveries work on copies
 * and swapped buffers.
 */
#include "framework/event/event_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "framework/reference/reference_pool.h"

namespace framework {

EventPool::~EventPool() { Shutdown(); }

void EventPool::Subscribe(int id, const void* owner, EventHandler handler) {
  if (owner == nullptr) throw std::invalid_argument(fmt::format("Subscribe to event {0} needs an owner", id));
  if (!handler) throw std::invalid_argument(fmt::format("Subscribe to event {0} needs a handler", id));
  if (Check(id, owner)) {
    engine::Log::Warning("EventPool: owner subscribed to event {0} twice; the new handler replaces the old", id);
    // The replacement is appended, so the owner loses its earlier place in the calling order.
    Remove(id, owner);
  }
  handlers[id].push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
}

void EventPool::Unsubscribe(int id, const void* owner) { Remove(id, owner); }

void EventPool::Remove(int id, const void* owner) {
  auto it = handlers.find(id);
  if (it == handlers.end()) return;
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [owner](const auto& s) { return s->owner == owner; });
  if (found == list.end()) return;
  // A delivery in progress holds its own copy of the list; the flag tells it to skip this one.
  (*found)->active = false;
  list.erase(found);
}

bool EventPool::Check(int id, const void* owner) const {
  auto it = handlers.find(id);
  if (it == handlers.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [owner](const auto& s) { return s->owner == owner; });
}

std::size_t EventPool::Count(int id) const {
  auto it = handlers.find(id);
  return it == handlers.end() ? 0 : it->second.size();
}

void EventPool::Fire(const void* sender, GameEventArgs* e) {
  if (e == nullptr) throw std::invalid_argument("Fire needs an event");
  queue.push_back({sender, e});
}

void EventPool::FireNow(const void* sender, GameEventArgs* e) {
  if (e == nullptr) throw std::invalid_argument("FireNow needs an event");
  Deliver(sender, *e);
  // The event goes back to the pool here, so neither the caller nor a handler may keep the
  // pointer.
  ReferencePool::Release(e);
}

void EventPool::Update() {
  if (updating) {
    engine::Log::Warning("EventPool: Update called from inside a handler; ignored");
    return;
  }
  updating = true;
  // Swapping keeps both buffers' capacity, so a steady stream of events allocates nothing.
  std::swap(queue, delivering);
  // Handlers that call Fire append to queue, a different vector since the swap, so this loop's
  // iterators stay valid.
  for (const QueuedEvent& q : delivering) {
    Deliver(q.sender, *q.e);
    ReferencePool::Release(q.e);
  }
  delivering.clear();
  updating = false;
}

void EventPool::Deliver(const void* sender, GameEventArgs& e) {
  const int id = e.Id();
  char where[48];
  auto end = fmt::format_to_n(where, sizeof where - 1, "event {0} handler", id).out;
  const std::string_view whereView(where, static_cast<std::size_t>(end - where));

  auto it = handlers.find(id);
  // Remove leaves an empty list behind when the last handler goes, so that case counts as no
  // handler too.
  if (it == handlers.end() || it->second.empty()) {
    if (defaultHandler) engine::Guarded(whereView, [&] { defaultHandler(sender, e); });
    return;
  }
  // Handlers may (un)subscribe while we walk: iterate over a snapshot and honour the active flag.
  const std::vector<std::shared_ptr<Subscription>> snapshot = it->second;
  // The copied shared pointers keep a subscription alive even when its own handler unsubscribes it
  // in mid-call.
  for (const auto& subscription : snapshot) {
    if (!subscription->active) continue;
    engine::Guarded(whereView, [&] { subscription->handler(sender, e); });
  }
}

void EventPool::SetDefaultHandler(EventHandler handler) { defaultHandler = std::move(handler); }

void EventPool::Shutdown() {
  // Only waiting events are released here; those in delivering belong to the Update that is
  // running, which releases them itself.
  for (const QueuedEvent& q : queue) ReferencePool::Release(q.e);
  queue.clear();
  // Clearing the flags stops a delivery in progress from calling the handlers left in its
  // snapshot.
  for (auto& [id, list] : handlers)
    for (auto& s : list) s->active = false;
  handlers.clear();
  defaultHandler = nullptr;
}

}  // namespace framework
