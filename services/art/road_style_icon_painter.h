#pragma once
// The road styles' icons shown on the results' world progress ("RoadStyle/City"): a rounded
// badge with the style's sky, its verge and a road running into the distance, and the style's
// scenery beside it (towers in the city, dunes and a cactus in the desert, pines in the snow).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace game {

class RoadStyleIconPainter {
 public:
  struct Entry {
    std::string name;
    std::function<std::shared_ptr<engine::Sprite>()> paint;
  };
  /** Every style icon by its sprite name; painting happens on call. */
  static const std::vector<Entry>& All();
};

}  // namespace game
