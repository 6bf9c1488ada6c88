/*
 * Shows and hides entities through the framework's entity manager and routes its answers back to
 * the caller. ShowEntity packs the callbacks into a pooled request that travels as user data with
 * the show. The success or failure event brings the same request back, and its handler runs the
 * matching callback and returns the request to the pool. The constructor subscribes to both
 * events, and OnShutdown ends the subscriptions.
 */
#include "core/entities/entity_system.h"

#include "core/assets/asset_path.h"
#include "core/entities/show_entity_request.h"
#include "core/events/game_events.h"
#include "engine/core/log.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/framework_events.h"
#include "framework/framework.h"
#include "framework/reference/reference_pool.h"

namespace game {
namespace {
constexpr int EntityLoadPriority = 1;

framework::EntityManager* Manager() {
  return framework::Framework::Exists() ? &framework::Framework::Get().Entities() : nullptr;
}
}  // namespace

EntitySystem::EntitySystem() {
  // The lambda holds a raw this, so the subscription must not outlive the system. Passing this as
  // the owner as well lets OnShutdown unsubscribe without keeping the lambda.
  GameEvents::Subscribe(framework::ShowEntitySuccessEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnShowSuccess(e); });
  GameEvents::Subscribe(framework::ShowEntityFailureEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnShowFailure(e); });
}

void EntitySystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  GameEvents::Unsubscribe(framework::ShowEntitySuccessEventArgs::EventId, this);
  GameEvents::Unsubscribe(framework::ShowEntityFailureEventArgs::EventId, this);
}

int EntitySystem::ShowEntity(const std::string& templateName, const std::string& groupName, OnShown onShown,
                             std::function<void()> onFailed) {
  auto* request = framework::ReferencePool::Acquire<ShowEntityRequest>();
  request->onShown = std::move(onShown);
  request->onFailed = std::move(onFailed);
  // Incrementing before use makes the first id 1 and the second 2, which leaves 0 and negative
  // numbers free to mean "no entity".
  request->entityId = ++nextEntityId;
  // Copied out because the request must not be read once it is handed over: its handler releases
  // it to the pool.
  int id = request->entityId;
  if (framework::EntityManager* entities = Manager()) {
    // The request goes in as an IReference pointer, and the handlers cast it back to
    // ShowEntityRequest.
    entities->ShowEntity(id, AssetPath::GetEntityAsset(templateName), groupName, EntityLoadPriority,
                         framework::UserData(static_cast<framework::IReference*>(request)));
  } else {
    framework::ReferencePool::Release(request);
  }
  return id;
}

void EntitySystem::HideEntity(framework::Entity* entity) {
  if (!entity) return;
  if (framework::EntityManager* entities = Manager()) entities->HideEntity(entity);
}

void EntitySystem::HideEntity(int entityId) {
  // Lets callers pass on an id that never named an entity, such as the -1 that
  // EntityUtility::ShowEntity returns without a system.
  if (entityId <= 0) return;
  if (framework::EntityManager* entities = Manager()) entities->HideEntity(entityId);
}

bool EntitySystem::IsLoadingEntity(int entityId) const {
  framework::EntityManager* entities = Manager();
  return entities && entities->IsLoadingEntity(entityId);
}

void EntitySystem::OnShowSuccess(const framework::GameEventArgs& e) {
  const auto* args = EventAs<framework::ShowEntitySuccessEventArgs>(e);
  if (!args) return;
  auto* request = framework::UserDataAs<ShowEntityRequest>(args->userData);
  // Null means the event carries no request of this system, so there is nothing to call or
  // release.
  if (!request) return;
  if (request->onShown) engine::Guarded("EntitySystem.onShown", [&] { request->onShown(args->entity); });
  // Released last, because the callback being run is stored inside the request.
  framework::ReferencePool::Release(request);
}

void EntitySystem::OnShowFailure(const framework::GameEventArgs& e) {
  const auto* args = EventAs<framework::ShowEntityFailureEventArgs>(e);
  if (!args) return;
  auto* request = framework::UserDataAs<ShowEntityRequest>(args->userData);
  if (!request) return;
  // Logged before the callback check, so a failure is reported even when the caller gave no
  // onFailed.
  engine::Log::Error("entity {} ({}) failed to show: {}", args->entityId, args->assetName, args->errorMessage);
  if (request->onFailed) engine::Guarded("EntitySystem.onFailed", [&] { request->onFailed(); });
  framework::ReferencePool::Release(request);
}

}  // namespace game
