#pragma once
// Clips the graphics below it (itself included) to its rectangle, as a scrolling list needs. The
// clip rectangle is data: the renderer scissors with it and raycasts ignore points outside it.
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class Transform;

class RectMask2D : public Component {
 public:
  /** This mask's rectangle in screen pixels (axis-aligned around its corners). */
  Rect ScreenClipRect() const;
  /** Intersection of the active masks at and above t, in screen pixels; false if there is none. */
  static bool ComputeClipRect(const Transform& t, Rect& screenRect);
};

}  // namespace engine
