#pragma once
// Present while the car's model drifts or swings back; a counter, so the start drift and the
// recovery swing can overlap. Flags come from the reference pool and go back to it.
#include "framework/reference/reference.h"
#include "framework/reference/reference_pool.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;

class CarDriftingFlag : public TypedEntityComponentBase<CarEntity>, public framework::IReference {
 public:
  /** A flag from the pool, ready to hand to AddComponent. */
  static ComponentPtr<CarDriftingFlag> Acquire() {
    return ComponentPtr<CarDriftingFlag>(framework::ReferencePool::Acquire<CarDriftingFlag>());
  }
  int ID() const override { return EntityComponentID::CarDriftingFlag; }
  void OnComponentAttach() override {
    TypedEntityComponentBase::OnComponentAttach();
    counter = 1;
  }
  void Raise() { ++counter; }
  /** Counts down; the new count. */
  int Lower() { return --counter; }
  int Count() const { return counter; }

  void Clear() override { counter = 0; }
  void Dispose() override { framework::ReferencePool::Release(this); }

 private:
  int counter = 0;
};

}  // namespace game
