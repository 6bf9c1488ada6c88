#pragma once
// The state of one pointer as the UI sees it: where it is, where it went down, which objects it
// pressed, drags and hovers. Handlers receive it by reference and may read all of it.
#include <vector>

#include "engine/math/types.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class GameObject;

class PointerEventData {
 public:
  int pointerId = 0;
  /** Current screen position in pixels, origin lower-left. */
  Vector2 position{0, 0};
  /** Movement since the previous sample, in pixels. */
  Vector2 delta{0, 0};
  /** Screen position where the pointer went down. */
  Vector2 pressPosition{0, 0};

  /** The object that handled the press (its down or click handler), or null. */
  GameObject* pointerPress = nullptr;
  /** The object hit when the pointer went down, whether or not it handled anything. */
  GameObject* rawPointerPress = nullptr;
  /** The object that receives drag events for this press, or null. */
  GameObject* pointerDrag = nullptr;
  /** The object currently under the pointer. */
  GameObject* pointerEnter = nullptr;
  /** The objects that have received pointer-enter and not yet pointer-exit. */
  std::vector<GameObject*> hovered;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool dragging = false;
  /** Cleared when the press turns into a drag of another object, so lifting is no click. */
  bool eligibleForClick = false;
  /** Begin drag waits until the pointer moved past the drag threshold. */
  bool useDragThreshold = true;
  int clickCount = 0;
  /** Unscaled time of the last press. */
  double clickTime = 0;

  /** Marks the event as consumed; handlers further on may check IsUsed(). */
  void Use() { used = true; }
  bool IsUsed() const { return used; }
  void Reset() { used = false; }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }

  bool used = false;
};

}  // namespace engine
