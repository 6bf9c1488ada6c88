#pragma once
// Shows the first-place badge above the opponent that leads at the start.
#include <memory>

#include "engine/core/lifetime.h"
#include "race/components/entity_component_id.h"
#include "race/components/typed_entity_component_base.h"

namespace game {

class CarEntity;
class FirstPlaceBillboardEntity;

class CarFirstPlaceBillboardLoader final : public TypedEntityComponentBase<CarEntity> {
 public:
  static constexpr const char* TemplateName = "FirstPlaceBillboard";
  static constexpr const char* GroupName = "NameBillboard";

  ~CarFirstPlaceBillboardLoader() override { lifetime.End(); }
  int ID() const override { return EntityComponentID::CarFirstPlaceBillboardLoader; }
  /** GameException "<car> 没有设置 第一名billboard挂点" for a car without the badge's mount. */
  void OnComponentAttach() override;
  void OnComponentDetach() override;
  FirstPlaceBillboardEntity* Billboard() const { return billboard; }
  int ShowRequest() const { return showRequest; }

 private:
  FirstPlaceBillboardEntity* billboard = nullptr;
  int showRequest = -1;
  engine::Lifetime lifetime;
};

}  // namespace game
