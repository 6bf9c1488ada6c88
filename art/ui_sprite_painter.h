#pragma once
// The game's UI pictures drawn by code: panels and buttons that stretch as 9-slices, the reward
// icons (coin, diamond, gift box, parachute), garage furniture (slot plate, trash can), symbols
// (star, lock, arrow, gear, lucky wheel), the logo and the loading screen's car, and the particle
// dots of the effects. White pictures are meant to be tinted by their image's colour.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace game {

class UiSpritePainter {
 public:
  struct Entry {
    std::string name;
    std::function<std::shared_ptr<engine::Sprite>()> paint;
  };
  /** Every picture by its sprite name ("UI/Coin", "Fx/Spark"); painting happens on call. */
  static const std::vector<Entry>& All();
};

}  // namespace game
