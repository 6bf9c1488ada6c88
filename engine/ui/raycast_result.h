#pragma once
// What a UI raycast hit: the graphic, its object and where it sorts among everything drawn.
#include "engine/math/types.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  /** The canvas whose sorting order the graphic draws with (a root or an override-sorting canvas). */
  Canvas* canvas = nullptr;
  int sortingOrder = 0;
  /** Position in the draw order of all canvases; higher draws later, on top. */
  int depth = 0;
  Vector2 screenPosition{0, 0};

  bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace engine
