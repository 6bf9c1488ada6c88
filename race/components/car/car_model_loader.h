#pragma once
// Shows the model of the car's level under the car and fits the car's trigger to it.
#include <memory>
#include <string>

#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace engine {
class Transform;
}

namespace game {

class CarEntity;
class CarModelEntity;

class CarModelLoader : public TypedEntityComponentBase<CarEntity> {
 public:
  CarModelLoader(engine::Transform* modelParent, int carLevel) : modelParent(modelParent), carLevel(carLevel) {}
  ~CarModelLoader() override {
    if (self) *self = nullptr;  // a model still on its way must not find a freed loader
  }
  int ID() const override { return EntityComponentID::CarModelLoader; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;

  /** The loaded model, or nothing while it loads. */
  CarModelEntity* Model() const { return model; }
  int CarLevel() const { return carLevel; }
  /** The model template for a car level: the vehicle table's model, or "Car01" without a row. */
  static std::string ModelName(int carLevel);

 private:
  void OnModelShown(CarModelEntity* shown);

  engine::Transform* modelParent;
  int carLevel;
  int pendingEntityId = 0;
  // Shared with the pending show's callback, which may arrive after this loader is gone.
  std::shared_ptr<CarModelLoader*> self;
  CarModelEntity* model = nullptr;
};

}  // namespace game
