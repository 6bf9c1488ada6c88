/*
 * Answers what the renderer and pointer raycasts ask of a graphic by combining its own fields with
 * the canvas groups, masks and canvas found from its transform. Raycast narrows in steps, from
 * eligibility to rectangle to clip, and stops at the first failure.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

Color Graphic::EffectiveColor() const {
  Color c = color * tintColor;
  // Works on a copy, so group fading never alters the stored colours.
  c.a *= CanvasGroup::CumulativeAlpha(GetTransform());
  return c;
}

RectTransform* Graphic::GetRectTransform() const { return RectTransform::Of(GetGameObject()); }

Canvas* Graphic::GetCanvas() const { return Canvas::FindCanvas(GetGameObject()); }

bool Graphic::IsRaycastable() const {
  return raycastTarget && IsActiveAndEnabled() && GetRectTransform() && CanvasGroup::AllowsRaycasts(GetTransform());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
  // Must come first: it also establishes that the RectTransform dereferenced below exists.
  if (!IsRaycastable()) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(*GetRectTransform(), screenPoint)) return false;
  Rect clip;
  return !GetClipRect(clip) || clip.Contains(screenPoint);
}

bool Graphic::GetClipRect(Rect& screenRect) const { return RectMask2D::ComputeClipRect(GetTransform(), screenRect); }

bool Graphic::IsFullyClipped() const {
  Rect clip;
  if (!GetClipRect(clip)) return false;
  RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  Rect r = RectTransformUtility::GetScreenRect(*rect);
  // An empty clip hides everything, and rectangles that only share an edge count as hidden: a
  // right edge at 100 against a clip starting at 100.
  return clip.width <= 0 || clip.height <= 0 || r.XMax() <= clip.XMin() || r.XMin() >= clip.XMax() ||
         r.YMax() <= clip.YMin() || r.YMin() >= clip.YMax();
}

void Graphic::OnDestroy() { UIEventSystem::ForgetComponent(this); }

}  // namespace engine
