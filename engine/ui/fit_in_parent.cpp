/*
 * Derives a rectangle's size, position and scale from its parent's current size and a snapshot of
 * its authored values. The snapshot must be taken before the first write, and each Apply starts
 * from it instead of from the previous result, so repeated fits do not add up. Setters, enabling
 * and LateUpdate all lead to Apply, which writes only the values that differ from its last result.
 */
#include "engine/ui/fit_in_parent.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void FitInParent::SetMode(FitMode value) {
  mode = value;
  Apply();
}

void FitInParent::SetMargin(Vector2 value) {
  margin = value;
  Apply();
}

void FitInParent::SetAxes(bool width, bool height) {
  fitWidth = width;
  fitHeight = height;
  Apply();
}

void FitInParent::SetContentSize(Vector2 value) {
  contentSize = value;
  Apply();
}

// The snapshot comes first so that a later OnEnable finds it taken and does not replace the new
// size with the rectangle's own.
void FitInParent::SetAuthoredSize(Vector2 value) {
  TakeAuthored();
  authoredSize = value;
  Apply();
}

void FitInParent::OnEnable() {
  TakeAuthored();
  Apply();
}

void FitInParent::TakeAuthored() {
  // Taken once only: a second snapshot after a fit would record the fitted values as the authored
  // ones.
  if (authored) return;
  auto* rect = GetGameObject().GetTransformAs<RectTransform>();
  if (!rect) return;
  authored = true;
  authoredSize = rect->SizeDelta();
  authoredScale = rect->LocalScale();
  authoredPosition = rect->AnchoredPosition();
}

void FitInParent::Apply() {
  if (!authored) return;
  auto* rect = GetGameObject().GetTransformAs<RectTransform>();
  if (!rect || !rect->Parent()) return;
  const Vector2 parent = rect->ParentRect().Size();
  if (parent.x <= 0 || parent.y <= 0) return;
  const Vector2 anchorSpan = rect->AnchorMax() - rect->AnchorMin();
  const bool axes[2] = {fitWidth, fitHeight};
  Vector2 size = authoredSize;
  Vector2 position = authoredPosition;
  Vector3 scale = authoredScale;
  if (mode == FitMode::Shrink) {
    float k = 1;
    for (int i = 0; i < 2; ++i) {
      // The size delta is relative to the anchor span: a parent of 800, a span of 1 and a delta of
      // -100 give an extent of 700.
      const float own = contentSize[i] > 0 ? contentSize[i] : parent[i] * anchorSpan[i] + authoredSize[i];
      const float extent = own * std::abs(authoredScale[i]);
      // A parent of 600 with a margin of 20 leaves 560, so an extent of 800 gives 0.7. The tighter
      // axis wins, and starting from 1 rules out enlarging.
      if (axes[i] && extent > 0) k = std::min(k, std::max(parent[i] - 2 * margin[i], 0.0f) / extent);
    }
    scale = {authoredScale.x * k, authoredScale.y * k, authoredScale.z};
  } else if (mode == FitMode::Follow) {
    float k = 1;
    // Compares the parent's present size delta with its authored one: 800 narrowed to 600 gives
    // 0.75. Without a fitted parent the factor stays 1.
    const auto* window = rect->Parent()->GetGameObject().GetComponent<FitInParent>();
    if (window && window->authored) {
      for (int i = 0; i < 2; ++i)
        if (axes[i] && window->authoredSize[i] > 0)
          k = std::min(k, rect->Parent()->GetGameObject().GetTransformAs<RectTransform>()->SizeDelta()[i] /
                              window->authoredSize[i]);
    }
    k = std::max(k, 0.0f);
    scale = {authoredScale.x * k, authoredScale.y * k, authoredScale.z};
    position = authoredPosition * k;
  } else {
    for (int i = 0; i < 2; ++i) {
      if (!axes[i]) continue;
      const float room = std::max(parent[i] - 2 * margin[i], 0.0f);
      // A scale of zero counts as 1 to avoid dividing by zero below.
      const float own = std::abs(authoredScale[i]) > 0 ? std::abs(authoredScale[i]) : 1.0f;
      const float authoredExtent = parent[i] * anchorSpan[i] + authoredSize[i];
      // Room is in the parent's units and the extent in the rectangle's own, so a room of 600 at
      // scale 2 allows 300.
      const float extent = mode == FitMode::Cover ? room / own : std::min(authoredExtent, room / own);
      size[i] = extent - parent[i] * anchorSpan[i];
      if (mode == FitMode::Narrow && anchorSpan[i] == 0) {
        // The window keeps within the margins, moving in from its authored place if it must.
        const float base = rect->AnchorMin()[i] * parent[i];
        const float pivot = rect->Pivot()[i] * extent * own;
        // The positions at which the lower and upper edges touch the margins. Parent 600, margin
        // 20, centred anchor and pivot, and extent 400 at scale 1 give -80 and 80.
        const float low = margin[i] - base + pivot, high = parent[i] - margin[i] - base - (extent * own - pivot);
        // The bounds can cross when the margins exceed the parent, and std::clamp requires them in
        // order, so the middle is used then.
        position[i] = low <= high ? std::clamp(authoredPosition[i], low, high) : (low + high) * 0.5f;
      }
    }
  }
  // Only what the fit changes is written, so a tween of the window's scale or place (an opening
  // pop, a punch) runs undisturbed while the parent keeps its size.
  const bool first = !applied;
  applied = true;
  if (first || size != lastSize) rect->SetSizeDelta(size);
  // Nothing has been written before the first fit, so that one compares with the authored position
  // instead of the last.
  if ((first && position != authoredPosition) || (!first && position != lastPosition)) rect->SetAnchoredPosition(position);
  if ((first && scale != authoredScale) || (!first && scale != lastScale)) rect->SetLocalScale(scale);
  // These are the computed values, not ones read back, so a tween's changes do not look like a new
  // fit.
  lastSize = size;
  lastPosition = position;
  lastScale = scale;
}

}  // namespace engine
