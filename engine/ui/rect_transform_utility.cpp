/*
 * Maps UI rectangles to pixels and back through matrices built from local poses.
 * LocalToScreenMatrix decides whether a mapping exists, and the corner and screen-point
 * conversions rest on it. Check their bool result before using the output, which stays unwritten
 * on failure. GetScreenRect and ScreenToCanvasPoint return an empty rectangle or a zero point
 * instead.
 */
#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// From the world space of a screen-space canvas's hierarchy to pixels: the root canvas's own
// pose already maps to pixels, so only whatever holds the root is undone.
Matrix4 ScreenFromWorld(const Canvas& root) {
  const Transform* holder = root.GetTransform().Parent();
  return holder ? holder->WorldToLocalMatrix() : Matrix4(1.0f);
}
}  // namespace

bool RectTransformUtility::LocalToScreenMatrix(const Transform& t, Matrix4& out) {
  Canvas* canvas = Canvas::FindCanvas(t.GetGameObject());
  if (!canvas) return false;
  Canvas* root = canvas->RootCanvas();
  if (!root->IsScreenSpace()) return false;
  const Transform* rootTransform = &root->GetTransform();
  Matrix4 m(1.0f);
  for (const Transform* x = &t; x; x = x->Parent()) {
    // Parents multiply on the left, so a point passes through the nearest pose first. The root's
    // pose is included before the break, and its holders are left out.
    m = x->LocalMatrix() * m;
    if (x == rootTransform) break;
  }
  out = m;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
  Matrix4 m;
  if (!LocalToScreenMatrix(rect, m)) return false;
  // A zero scale on an axis makes the matrix singular, so there is no inverse to take.
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  Matrix4 inv = glm::inverse(m);
  // The pointer is a ray straight into the screen; meet it with the rectangle's plane (z = 0).
  Vector3 origin = Vector3(inv * Vector4(screenPoint, 0, 1));
  Vector3 dir = Vector3(inv * Vector4(0, 0, 1, 0));
  // A rectangle turned edge-on has the ray parallel to its plane, with no single meeting point.
  if (std::abs(dir.z) < 1e-9f) return false;
  // Solves origin.z + t * dir.z = 0; t may be negative, so planes on both sides of the start are
  // met.
  float t = -origin.z / dir.z;
  Vector3 p = origin + dir * t;
  localPoint = {p.x, p.y};
  return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
  worldPoint = rect.TransformPoint({local, 0});
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  Vector2 local;
  // The short circuit keeps Contains from reading an unset local.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::ScreenToCanvasPoint(const Canvas& canvas, Vector2 screenPoint) {
  // A failed conversion returns this zero, which looks the same as a hit on the pivot.
  Vector2 local{0, 0};
  if (RectTransform* rect = canvas.GetRectTransform())
    ScreenPointToLocalPointInRectangle(*rect, screenPoint, local);
  return local;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Canvas& canvas, Vector3 worldPoint) {
  Vector4 p = ScreenFromWorld(*canvas.RootCanvas()) * Vector4(worldPoint, 1);
  return {p.x, p.y};
}

bool RectTransformUtility::GetScreenCorners(const RectTransform& rect, Vector2 corners[4]) {
  Matrix4 m;
  if (!LocalToScreenMatrix(rect, m)) return false;
  Vector3 local[4];
  rect.GetLocalCorners(local);
  for (int i = 0; i < 4; ++i) {
    Vector4 p = m * Vector4(local[i], 1);
    corners[i] = {p.x, p.y};
  }
  return true;
}

Rect RectTransformUtility::GetScreenRect(const RectTransform& rect) {
  Vector2 c[4];
  if (!GetScreenCorners(rect, c)) return Rect{};
  // Rotation widens the box: a 100 by 100 pixel square turned 45 degrees spans about 141.
  Vector2 lo = c[0], hi = c[0];
  for (int i = 1; i < 4; ++i) {
    lo = glm::min(lo, c[i]);
    hi = glm::max(hi, c[i]);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
