#pragma once
// The "1st" badge above the opponent that leads at the start; it always faces the race camera.
#include <vector>

#include "framework/entity/entity_logic.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FirstPlaceBillboardEntity final : public framework::EntityLogic {
 public:
  void Bind(framework::TemplateBinder& b) override;

 protected:
  void OnUpdate(float elapsed, float realElapsed) override;

 private:
  engine::Image* bgSpriteRenderer = nullptr;
  std::vector<engine::Text*> texts;
};

}  // namespace game
