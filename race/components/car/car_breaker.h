#pragma once
// A car broken apart by another: it stops driving, spills coins, and its model's parts fly off
// as rigid bodies. Ten seconds later (or when the breaker goes) the parts are put back and the
// model is hidden; the car stays where it is until the race ends.
#include <vector>

#include "engine/math/types.h"
#include "race/components/entity_component_base.h"
#include "race/components/entity_component_id.h"

namespace engine {
class GameObject;
class Rigidbody;
}

namespace game {

class CarEntity;
class CarModelEntity;
class CarSetting;

class CarBreaker : public EntityComponentBase {
 public:
  static constexpr float RestoreAfterSeconds = 10;
  /** How far below the broken car a flying part may fall before it counts as off the world. */
  static constexpr float FallOffDepth = 30;

  CarBreaker(const CarSetting* breakerSetting, CarEntity* breakerCar)
      : breakerSetting(breakerSetting), breakerCar(breakerCar) {}
  int ID() const override { return EntityComponentID::CarBreaker; }
  /** std::logic_error "CarBreaker 只能附加到 CarEntity 上" on anything but a car. */
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  void OnEntityUpdate(float elapsed, float realElapsed) override;

  /** Spills the coins and throws the parts with velocity v; complete throws every part. */
  void Break(engine::Vector3 v, bool complete);
  /** Stops and removes the bodies, puts the parts back and hides the model; once. */
  void RestoreParts();

  /** How many parts a break throws: min..max of the setting, or min when min exceeds max. */
  static int PartCount(int min, int max, int available);
  bool Restored() const { return restored; }
  const std::vector<engine::Rigidbody*>& AddedBodies() const { return addedBodies; }

 private:
  void SaveParts(CarModelEntity& model);
  engine::Rigidbody* Throw(engine::GameObject& object, engine::Vector3 v);
  void RemoveFallenParts();

  const CarSetting* breakerSetting;
  CarEntity* breakerCar;
  CarEntity* brokenCar = nullptr;
  CarModelEntity* brokenModel = nullptr;
  std::vector<engine::Rigidbody*> addedBodies;
  std::vector<engine::Vector3> savedPartPositions;
  std::vector<engine::Quaternion> savedPartRotations;
  bool restored = false;
  float breakTime = 0;
  float startHeight = 0;
};

}  // namespace game
