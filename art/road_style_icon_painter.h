#pragma once
// The road styles' icons shown on the results' world progress ("RoadStyle/City"): a rounded
// badge with the style's sky, its verge and a road running into the distance, and the style's
// scenery beside it (towers in the city, dunes and a cactus in the desert, pines in the snow).
#include <vector>

#include "art/ui_sprite_painter.h"

namespace game {

class RoadStyleIconPainter {
 public:
  /** Every style icon by its sprite name; painting happens on call. */
  static const std::vector<UiSpritePainter::Entry>& All();
};

}  // namespace game
