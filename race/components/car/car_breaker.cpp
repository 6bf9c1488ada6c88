/*
 * Turns a driven car into loose rigid bodies and later undoes it. Attaching shuts down the car's
 * driving and saves the local pose of its parts; Break then throws coins, the model and a choice
 * of parts. Updates drop bodies that have fallen too far and count down to RestoreParts, which
 * detaching also calls. The list of added bodies and the saved poses link these stages, so a body
 * must be listed when thrown and a pose saved before its part moves.
 */
#include "race/components/car/car_breaker.h"

#include <algorithm>
#include <stdexcept>

#include "core/entities/entity_utility.h"
#include "core/settings/car_setting.h"
#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "framework/entity/entity.h"
#include "race/components/car/car_utility.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"
#include "race/entities/race_coin_entity.h"

namespace game {

// With 2 and 4 the result is 2, 3 or 4, as max + 1 is the excluded end of the range. If only 3
// parts exist, a 4 becomes 3, and a model without parts gives 0.
int CarBreaker::PartCount(int min, int max, int available) {
  // A setting whose fewest parts exceed its most (a new asset says 2 and 0) throws the fewest.
  const int n = min >= max ? min : engine::Random::Global().Range(min, max + 1);
  return std::clamp(n, 0, std::max(0, available));
}

void CarBreaker::OnComponentAttach() {
  brokenCar = dynamic_cast<CarEntity*>(OwnerEntity());
  // Thrown before the base class attaches and before anything on the entity is changed.
  if (!brokenCar) throw std::logic_error("CarBreaker 只能附加到 CarEntity 上");
  EntityComponentBase::OnComponentAttach();
  restored = false;
  breakTime = 0;
  startHeight = brokenCar->CachedTransform().Position().y;
  // With its trigger off, the wreck is no longer found by overlap queries for cars.
  if (engine::BoxCollider* trigger = brokenCar->CarTriggerCollider()) trigger->SetEnabled(false);
  for (int id : {EntityComponentID::CarAiControl, EntityComponentID::CarLogicMove, EntityComponentID::CarViewMove,
                 EntityComponentID::BindLifeTimeToRoad, EntityComponentID::CarAiStartBoosting,
                 EntityComponentID::CarNameBillboardLoader, EntityComponentID::CarFirstPlaceBillboardLoader,
                 EntityComponentID::CarWheelControl})
    brokenCar->RemoveComponent(id);
  if (CarModelEntity* model = CarUtility::Model(*brokenCar)) {
    SaveParts(*model);
    if (engine::ParticleSystem* burst = model->collideParticleSystem) {
      engine::Transform* from = breakerCar ? breakerCar->ModelRoot() : nullptr;
      engine::Transform* to = brokenCar->ModelRoot();
      if (from && to) {
        const engine::Vector3 dir = to->Position() - from->Position();
        // Two roots at nearly the same point give no usable direction, so the burst then keeps its
        // rotation.
        if (glm::length(dir) > 1e-4f) burst->GetTransform().SetRotation(engine::LookRotation(dir, engine::Vectors::Up));
      }
      burst->Play();
    }
  }
}

void CarBreaker::SaveParts(CarModelEntity& model) {
  savedPartPositions.clear();
  savedPartRotations.clear();
  for (engine::GameObject* part : model.carPartsGameObjectList) {
    // A null part still gets an entry, which keeps index i the same in the part list and in both
    // saved lists.
    savedPartPositions.push_back(part ? part->GetTransform().LocalPosition() : engine::Vector3{});
    savedPartRotations.push_back(part ? part->GetTransform().LocalRotation() : engine::IdentityRotation);
  }
}

engine::Rigidbody* CarBreaker::Throw(engine::GameObject& object, engine::Vector3 v) {
  engine::Rigidbody& body = object.GetOrAddComponent<engine::Rigidbody>();
  // The object may already have a body, and each body must be listed once: clean-up removes the
  // component, so a second entry would point to a removed body.
  if (std::find(addedBodies.begin(), addedBodies.end(), &body) == addedBodies.end()) addedBodies.push_back(&body);
  body.interpolation = engine::RigidbodyInterpolation::Interpolate;
  body.WakeUp();
  body.velocity = v;
  if (breakerSetting) body.AddTorque(breakerSetting->BreakTorque(), engine::ForceMode::Impulse);
  return &body;
}

void CarBreaker::Break(engine::Vector3 v, bool complete) {
  if (!brokenCar) return;
  const engine::Vector3 origin = brokenCar->CachedTransform().Position();
  const int coins = CarUtility::Game().BreakCarThrowOutCoinCount();
  // Caps the upward speed of the coins at 3: a break with v.y of 5 throws the parts at 5 but the
  // coins at 3.
  const engine::Vector3 coinVelocity{v.x, std::min(3.0f, v.y), v.z};
  for (int i = 0; i < coins; ++i) {
    // The callback captures copies of the position and velocity rather than this, so it does not
    // rely on the breaker when it runs.
    EntityUtility::ShowEntity("Coin", "Road", [origin, coinVelocity](framework::Entity* entity) {
      auto* coin = entity ? dynamic_cast<RaceCoinEntity*>(entity->Logic()) : nullptr;
      if (!coin) return;
      engine::Random& random = engine::Random::Global();
      const engine::Vector3 offset{random.Range(-1.0f, 1.0f), random.Range(1.0f, 2.0f), random.Range(-1.0f, 1.0f)};
      const engine::Vector3 angles{random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 360.0f)};
      coin->CachedTransform().SetPosition(origin + offset);
      coin->CachedTransform().SetRotation(engine::EulerToQuaternion(angles));
      coin->MarkStart();
      coin->ThrowOut(coinVelocity);
    });
  }

  CarModelEntity* model = CarUtility::Model(*brokenCar);
  if (!model) return;  // no model yet: the car stops and spills coins, nothing flies
  brokenModel = model;
  // Covers a model that appeared or changed its part count after attach. It must come before the
  // first throw, or displaced poses would be saved.
  if (savedPartPositions.size() != model->carPartsGameObjectList.size()) SaveParts(*model);
  for (engine::MeshCollider* collider : model->carPartsMeshColliderList)
    if (collider) collider->SetEnabled(true);
  // The model's own object gets a body too, so the parts not chosen below travel with it.
  Throw(*model->GameObject(), v);

  const int available = static_cast<int>(model->carPartsGameObjectList.size());
  const int n = complete ? available
                         : PartCount(breakerSetting ? breakerSetting->BreakApartCountMin() : 0,
                                     breakerSetting ? breakerSetting->BreakApartCountMax() : 0, available);
  // Shuffles a copy, because the saved poses are matched to the model's own list by index.
  std::vector<engine::GameObject*> parts = model->carPartsGameObjectList;
  engine::Random& random = engine::Random::Global();
  for (int i = static_cast<int>(parts.size()) - 1; i > 0; --i) std::swap(parts[i], parts[random.Range(0, i + 1)]);
  // Taking the first n of the shuffled list picks n different slots; an empty slot uses up one of
  // them.
  for (int i = 0; i < n; ++i)
    if (parts[static_cast<std::size_t>(i)]) Throw(*parts[static_cast<std::size_t>(i)], v);
}

void CarBreaker::RemoveFallenParts() {
  // A part that fell off the world stops being simulated; it comes back with the others.
  for (auto it = addedBodies.begin(); it != addedBodies.end();) {
    engine::Rigidbody* body = *it;
    engine::GameObject& object = body->GetGameObject();
    // With a start height of 5 the limit is -25; a body exactly at the limit stays.
    if (object.GetTransform().Position().y >= startHeight - FallOffDepth) {
      ++it;
      continue;
    }
    body->velocity = {0, 0, 0};
    body->angularVelocity = {0, 0, 0};
    body->Sleep();
    object.RemoveComponent(body);
    // The model's root is not deactivated, since that would also hide the parts still attached to
    // it.
    if (brokenModel && &object != brokenModel->GameObject()) object.SetActive(false);
    it = addedBodies.erase(it);
  }
}

void CarBreaker::OnEntityUpdate(float dt, float) {
  if (restored) return;
  // Runs before the timer, so fallen bodies are already gone from the list if this update restores
  // the parts.
  RemoveFallenParts();
  breakTime += dt;
  if (breakTime >= RestoreAfterSeconds) RestoreParts();
}

void CarBreaker::OnComponentDetach() {
  // Covers a breaker removed before its time is up; after a timed restore the call does nothing.
  RestoreParts();
  EntityComponentBase::OnComponentDetach();
}

void CarBreaker::RestoreParts() {
  if (restored) return;
  restored = true;
  for (engine::Rigidbody* body : addedBodies) {
    body->velocity = {0, 0, 0};
    body->angularVelocity = {0, 0, 0};
    body->Sleep();
    body->GetGameObject().RemoveComponent(body);
  }
  addedBodies.clear();
  if (brokenModel) {
    // The part colliders were switched on only for the flight.
    for (engine::MeshCollider* collider : brokenModel->carPartsMeshColliderList)
      if (collider) collider->SetEnabled(false);
    const auto& parts = brokenModel->carPartsGameObjectList;
    for (std::size_t i = 0; i < parts.size() && i < savedPartPositions.size(); ++i) {
      if (!parts[i]) continue;
      engine::Transform& t = parts[i]->GetTransform();
      // The parent is set first, without keeping the world pose, because the saved values are
      // local to it.
      if (brokenModel->carPartsParent) t.SetParent(brokenModel->carPartsParent, false);
      t.SetLocalPosition(savedPartPositions[i]);
      t.SetLocalRotation(savedPartRotations[i]);
      // Brings back the parts that were deactivated after falling off.
      parts[i]->SetActive(true);
    }
    brokenModel = nullptr;
  }
  if (brokenCar) brokenCar->RemoveComponent(EntityComponentID::CarModelLoader);
}

}  // namespace game
