#pragma once
// Conversions between screen pixels and UI rectangles. A screen-space canvas maps its units to
// pixels by its scale factor: the root canvas's own pose (centred on the screen, scaled) is the
// whole mapping, whatever holds the canvas, and the plane distance of a camera canvas plays no
// part (it only orders canvases in depth). World-space canvases need a camera and are not mapped.
#include "engine/math/types.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

class RectTransformUtility {
 public:
  /** The matrix from t's local space to screen pixels (z is depth only); false if t is not
   *  below an active screen-space canvas. */
  static bool LocalToScreenMatrix(const Transform& t, Matrix4& out);
  /** The point of rect's plane under a screen point, in rect's local space (pivot = origin);
   *  false if rect is not on a screen-space canvas or is scaled flat. */
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
  /** The same point in world space. */
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
  /** True if the screen point falls inside rect (lower and left edges included). */
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  /** The screen point in the canvas's own local space (canvas units, origin at its pivot). */
  static Vector2 ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint);
  /** A world point of a screen-space canvas's hierarchy projected to screen pixels. */
  static Vector2 WorldToScreenPoint(const Canvas& canvas, Vector3 worldPoint);
  /** The rectangle's corners in screen pixels (lower-left, upper-left, upper-right, lower-right);
   *  false if it is not on a screen-space canvas. */
  static bool GetScreenCorners(const RectTransform& rect, Vector2 corners[4]);
  /** Axis-aligned screen rectangle around rect's corners (empty if not on a screen-space canvas). */
  static Rect GetScreenRect(const RectTransform& rect);
};

}  // namespace engine
