/*
 * Works out the skid marks and the boost flame afresh each frame from the components the car
 * carries and the yaw of its model, so nothing has to tell it when they start or stop. The fire
 * path runs on events instead: a combo event recolours it and may start it, and a countdown in the
 * frame update stops it.
 */
#include "race/components/car/car_fx_handler.h"

#include <algorithm>
#include <cmath>

#include "core/events/game_events.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "race/components/car/car_utility.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"
#include "race/events/combo_event_args.h"
#include "race/systems/car_collide_system.h"

namespace game {

void CarFxHandler::OnComponentAttach() {
  TypedEntityComponentBase::OnComponentAttach();
  isBrakePrinting = false;
  firePathTimer = 0;
  GameEvents::Subscribe(ComboEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    if (const auto* combo = EventAs<ComboEventArgs>(e)) OnCombo(combo->ComboCount());
  });
}

// The subscribed lambda holds this, so the subscription must not outlive the handler even when it
// is freed without a detach.
CarFxHandler::~CarFxHandler() { GameEvents::Unsubscribe(ComboEventArgs::EventId, this); }

void CarFxHandler::OnComponentDetach() {
  GameEvents::Unsubscribe(ComboEventArgs::EventId, this);
  TypedEntityComponentBase::OnComponentDetach();
}

void CarFxHandler::OnEntityUpdate(float dt, float) {
  CarEntity* car = OwnerLogic();
  CarModelEntity* model = CarUtility::Model(*car);
  if (!model) return;
  const CarSetting& setting = *car->GetCarSetting();

  // The ramp jump raises this pivot, so a height other than zero means the car is in the air and
  // leaves no marks. A car without the pivot counts as on the road.
  const bool onRoad = !car->XRotateRoot() || std::abs(car->XRotateRoot()->LocalPosition().y) < 1e-4f;
  const bool sliding = car->ContainComponent(EntityComponentID::CarViewMove) && car->YRotateRoot() &&
                       std::abs(CarUtility::LocalYaw(*car->YRotateRoot())) >= setting.BrakePrintShowRotateYAngle();
  const bool show = onRoad && (sliding || car->ContainComponent(EntityComponentID::CarBrakeAtFinish) ||
                               car->ContainComponent(EntityComponentID::CarDriftingFlag));
  for (engine::TrailRenderer* trail : model->brakePrintTrailRenderers) {
    if (!trail) continue;
    // The model loader switches the trail objects off, so they are woken here. After that only
    // emitting changes, because switching the object off would also take away marks already laid.
    if (!trail->GetGameObject().ActiveSelf()) trail->GetGameObject().SetActive(true);
    trail->emitting = show;
  }
  isBrakePrinting = show;

  const bool boosting = car->ContainComponent(EntityComponentID::CarBoosting);
  if (model->nitrogenRootGameObject && model->nitrogenRootGameObject->ActiveSelf() != boosting)
    model->nitrogenRootGameObject->SetActive(boosting);
  // A boost that ends or a ramp jump cuts the fire path short. Zeroing the timer sends both cases
  // through the same stop below, which runs once because the timer is then no longer positive.
  if (firePathTimer > 0) {
    if (!boosting || car->ContainComponent(EntityComponentID::CarRampBoosterJump))
      firePathTimer = 0;
    else
      firePathTimer -= dt;
    if (firePathTimer <= 0) SetFirePath(false);
  }
}

void CarFxHandler::OnCombo(int count) {
  CarEntity* car = OwnerLogic();
  CarModelEntity* model = car ? CarUtility::Model(*car) : nullptr;
  const GameSetting& game = CarUtility::Game();
  if (model) {
    const engine::Color color = count <= 0 ? engine::Colors::White : CarUtility::FirePathColor(count);
    for (engine::ParticleSystem* ps : model->firePathParticleSystems)
      if (ps) ps->startColor = color;
  }
  if (CarCollideSystem* system = CarCollideSystem::Get()) {
    // The start depends on the collide system's broken car count matching an entry exactly; the
    // combo count passed in only picks the colour.
    const auto& combos = game.CompleteDestroyAiWhenCombos();
    if (std::find(combos.begin(), combos.end(), system->BrokenCarCount()) != combos.end()) SetFirePath(true);
  }
}

void CarFxHandler::SetFirePath(bool play) {
  CarEntity* car = OwnerLogic();
  CarModelEntity* model = car ? CarUtility::Model(*car) : nullptr;
  // Playing again restarts the full duration and does not add to what is left. The timer is set
  // even while no model is loaded.
  if (play) firePathTimer = CarUtility::Game().FirePathDuration();
  if (!model) return;
  for (engine::ParticleSystem* ps : model->firePathParticleSystems) {
    if (!ps) continue;
    if (play)
      ps->Play();
    else
      ps->Stop();
  }
}

}  // namespace game
