/*
 * Forwards firing and subscribing to the framework's event pool, which is looked up again on each
 * call, so no pointer to it outlives the framework.
 */
#include "core/events/game_events.h"

#include "framework/framework.h"
#include "framework/reference/reference_pool.h"

namespace game {
namespace {
framework::EventPool* Pool() {
  return framework::Framework::Exists() ? &framework::Framework::Get().Events() : nullptr;
}
}  // namespace

void GameEvents::Fire(const void* sender, framework::GameEventArgs* e) {
  if (!e) return;
  // Without a pool nobody else would take e, so it is released here; callers must give up e on
  // either path.
  if (auto* pool = Pool())
    pool->Fire(sender, e);
  else
    framework::ReferencePool::Release(e);
}

void GameEvents::FireNow(const void* sender, framework::GameEventArgs* e) {
  if (!e) return;
  if (auto* pool = Pool())
    pool->FireNow(sender, e);
  else
    framework::ReferencePool::Release(e);
}

void GameEvents::Subscribe(int id, const void* owner, framework::EventHandler handler) {
  // Without a framework the handler is dropped, not remembered, so subscribing has to happen once
  // the framework exists.
  if (auto* pool = Pool()) pool->Subscribe(id, owner, std::move(handler));
}

void GameEvents::Unsubscribe(int id, const void* owner) {
  if (auto* pool = Pool()) pool->Unsubscribe(id, owner);
}

}  // namespace game
