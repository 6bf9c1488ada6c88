/*
 * Intersects the screen rectangles of the masks found while walking from a transform up to its
 * topmost ancestor. ScreenClipRect measures one mask, and ComputeClipRect folds them into one
 * clip.
 */
#include "engine/ui/rect_mask_2d.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/kind_cast.h"

namespace engine {

Rect RectMask2D::ScreenClipRect() const {
  RectTransform* rect = RectTransform::Of(GetGameObject());
  return rect ? RectTransformUtility::GetScreenRect(*rect) : Rect{};
}

bool RectMask2D::ComputeClipRect(const Transform& t, Rect& screenRect) {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Transform* x = &t; x; x = x->Parent()) {
    auto* mask = FirstComponentOf<RectMask2D>(x->GetGameObject());
    if (!mask || !mask->IsActiveAndEnabled()) continue;
    Rect r = mask->ScreenClipRect();
    if (!any) {
      x0 = r.XMin(), y0 = r.YMin(), x1 = r.XMax(), y1 = r.YMax();
      any = true;
    } else {
      x0 = std::max(x0, r.XMin()), y0 = std::max(y0, r.YMin());
      x1 = std::min(x1, r.XMax()), y1 = std::min(y1, r.YMax());
    }
  }
  // Masks that do not overlap give zero size: left edge 50 and right edge 30 clamp to width 0.
  // screenRect is untouched when no mask counts.
  if (any) screenRect = Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  return any;
}

}  // namespace engine
