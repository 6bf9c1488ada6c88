/*
 * Requests the badge entity when the component attaches and mounts it on the car once it has
 * loaded. The load may finish after the component has gone, so the callback checks that before it
 * touches any member. Detaching covers both stages: a badge already mounted is hidden, and one
 * still loading is cancelled by its request number.
 */
#include "race/hud/car_first_place_billboard_loader.h"

#include "core/entities/entity_system.h"
#include "core/game_exception.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "framework/entity/entity.h"
#include "race/entities/car_entity.h"
#include "race/hud/first_place_billboard_entity.h"

namespace game {

void CarFirstPlaceBillboardLoader::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  CarEntity* car = OwnerLogic();
  if (!car) return;
  if (!car->FirstPlaceMountPoint()) throw GameException(car->GetGameObject().Name() + " 没有设置 第一名billboard挂点");
  EntitySystem* entities = EntitySystem::Get();
  if (!entities) return;
  engine::Transform* mount = car->FirstPlaceMountPoint();
  // The callback holds a raw this; the token tells it whether the component still exists. It must
  // be tested before Available(), which needs a live object.
  engine::LifetimeToken weak = lifetime.Token();
  showRequest = entities->ShowEntity(TemplateName, GroupName, [this, weak, mount](framework::Entity* entity) {
    if (!weak.Alive() || !Available()) {
      // Its show was cancelled at detach, but it had already loaded: hide it now.
      if (EntitySystem* system = EntitySystem::Get()) system->HideEntity(entity);
      return;
    }
    // The request is finished; -1 means there is nothing left to cancel.
    showRequest = -1;
    auto* shown = dynamic_cast<FirstPlaceBillboardEntity*>(entity->Logic());
    if (!shown) return;
    engine::Transform& t = shown->CachedTransform();
    t.SetParent(mount, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t.SetLocalScale({1, 1, 1});
    billboard = shown;
  });
}

void CarFirstPlaceBillboardLoader::OnComponentDetach() {
  EntitySystem* entities = EntitySystem::Get();
  if (billboard && entities) entities->HideEntity(billboard->Entity());
  billboard = nullptr;
  // While the badge is loading there is no billboard pointer yet, so the request number is the
  // handle for hiding it.
  if (entities && showRequest > 0 && entities->IsLoadingEntity(showRequest)) entities->HideEntity(showRequest);
  showRequest = -1;
  TypedEntityComponentBase::OnComponentDetach();
}

}  // namespace game
