/*
 * Requests the model entity on attach, and when it arrives hangs it under the parent transform,
 * sizes the car's trigger to it and resets its effects. Loading is asynchronous, so the callback
 * does not hold the loader directly but a shared token, which detach and the destructor set to
 * null. The pending id and the token together decide whether an arriving entity is still wanted.
 */
#include "race/components/car/car_model_loader.h"

#include "core/entities/entity_utility.h"
#include "data/table/vehicle_table.h"
#include "engine/core/log.h"
#include "framework/entity/entity.h"
#include "race/components/car/car_caterpillar_band_movement_view.h"
#include "race/components/car/car_utility.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"

namespace game {

// An existing row with an empty model name gets the fallback as well.
std::string CarModelLoader::ModelName(int carLevel) {
  const VehicleRow* row = VehicleTable::Find(carLevel);
  return row && !row->modelName.empty() ? row->modelName : "Car01";
}

void CarModelLoader::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  // The callback compares the entity's id with pendingEntityId, which is only assigned once
  // ShowEntity has returned. Each attach makes a new token, so a callback from an earlier attach
  // still sees its own nulled one.
  pendingEntityId = 0;
  self = std::make_shared<CarModelLoader*>(this);
  // A model that arrives after its loader left is hidden again at once.
  pendingEntityId = EntityUtility::ShowEntity("Car/" + ModelName(carLevel), "Car",
                                              [token = self](framework::Entity* entity) {
                                                CarModelLoader* loader = *token;
                                                if (!loader || !entity || entity->Id() != loader->pendingEntityId) {
                                                  if (entity) EntityUtility::HideEntity(entity);
                                                  return;
                                                }
                                                loader->pendingEntityId = 0;
                                                loader->OnModelShown(dynamic_cast<CarModelEntity*>(entity->Logic()));
                                              });
}

void CarModelLoader::OnModelShown(CarModelEntity* shown) {
  // The entity may carry some other logic, which makes the cast null, or the car may have become
  // unavailable while the model loaded.
  if (!shown || !Available()) {
    if (shown && shown->Entity()) EntityUtility::HideEntity(shown->Entity());
    return;
  }
  model = shown;
  engine::Transform& t = model->CachedTransform();
  // The local pose is written out in full so that the model sits exactly on its parent, whatever
  // pose it arrived with.
  t.SetParent(modelParent, false);
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(engine::IdentityRotation);
  t.SetLocalScale({1, 1, 1});
  CarEntity* car = OwnerLogic();
  if (engine::BoxCollider* trigger = car->CarTriggerCollider()) {
    // Width, length and centre come from the model; the height is 2 for every car.
    trigger->size = {model->carWidth, 2, model->carLength};
    trigger->center = model->carCenterOffset;
  }
  // Trails start silent and inactive; CarFxHandler wakes them when it updates.
  for (engine::TrailRenderer* trail : model->brakePrintTrailRenderers) {
    if (!trail) continue;
    trail->emitting = false;
    trail->GetGameObject().SetActive(false);
  }
  const engine::Color fire = CarUtility::FirePathColor(0);
  for (engine::ParticleSystem* ps : model->firePathParticleSystems)
    if (ps) ps->startColor = fire;
  if (!model->caterpillarBandMeshRenderers.empty() &&
      !car->ContainComponent(EntityComponentID::CarCaterpillarBandMovementView))
    car->Add<CarCaterpillarBandMovementView>();
}

void CarModelLoader::OnComponentDetach() {
  TypedEntityComponentBase::OnComponentDetach();
  // The pointer is cleared before the entity is hidden, so Model() no longer returns a model that
  // is going away.
  if (model) {
    framework::Entity* entity = model->Entity();
    model = nullptr;
    if (entity) EntityUtility::HideEntity(entity);
  }
  // The token is nulled before the load is cancelled, so a callback that still comes finds no
  // loader and hides its entity.
  if (self) *self = nullptr;
  self.reset();
  if (pendingEntityId > 0) {
    // Still loading: cancelled; already shown with its notice on the way: the callback hides it.
    EntityUtility::CancelEntityLoad(pendingEntityId);
    pendingEntityId = 0;
  }
}

}  // namespace game
