#pragma once
// Shows a name billboard above the car while the component is attached: an opponent's made-up
// name and flag, or on the player's own car the name saved in the record with the player's flag.
#include <memory>

#include "engine/core/lifetime.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;
class NameBillboardEntity;

class CarNameBillboardLoader final : public TypedEntityComponentBase<CarEntity> {
 public:
  static constexpr const char* TemplateName = "PlayerNameBillBoard";
  static constexpr const char* GroupName = "NameBillboard";

  enum class Whose { Opponent, LocalPlayer };

  explicit CarNameBillboardLoader(Whose whose = Whose::Opponent) : whose(whose) {}
  ~CarNameBillboardLoader() override { lifetime.End(); }
  int ID() const override { return EntityComponentID::CarNameBillboardLoader; }
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  NameBillboardEntity* Billboard() const { return billboard; }

 private:
  Whose whose;
  NameBillboardEntity* billboard = nullptr;
  engine::Lifetime lifetime;
};

}  // namespace game
