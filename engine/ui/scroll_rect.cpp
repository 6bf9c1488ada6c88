/*
 * Moves a content rectangle inside a view rectangle by dragging and coasting. Bounds of both are
 * taken in the view's local space, and ClampOffset compares them to get the correction that keeps
 * the view covered. Drag events move the content directly; LateUpdate pulls back or coasts it when
 * no drag is on, then compares positions between frames to measure drag velocity and raise
 * onValueChanged. That velocity carries the coast once OnEndDrag clears dragging.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

RectTransform* ScrollRect::ViewRect() const { return viewport ? viewport : RectTransform::Of(GetGameObject()); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = ViewRect()->GetRect();
  return {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  Matrix4 toView = ViewRect()->WorldToLocalMatrix();
  // Starts inside out, so the first corner replaces both ends.
  Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (const Vector3& c : corners) {
    Vector3 p = Vector3(toView * Vector4(c, 1));
    lo = glm::min(lo, Vector2{p.x, p.y});
    hi = glm::max(hi, Vector2{p.x, p.y});
  }
  // Content smaller than the view counts as view-sized, placed by its pivot, so a short list
  // rests at the end its pivot names instead of wandering.
  Bounds view = ViewBounds();
  Vector2 viewSize = view.max - view.min;
  Vector2 size = hi - lo;
  Vector2 centre = (lo + hi) * 0.5f;
  for (int axis = 0; axis < 2; ++axis) {
    float excess = viewSize[axis] - size[axis];
    if (excess > 0) {
      // With a view of 0..100, content at 40..100 and pivot 1, excess is 40 and the centre moves
      // from 70 to 50. The bounds become 0..100, so no correction is due.
      centre[axis] -= excess * (content->Pivot()[axis] - 0.5f);
      size[axis] = viewSize[axis];
    }
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds();
  Bounds c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal : !vertical) continue;
    float lo = c.min[axis] + delta[axis], hi = c.max[axis] + delta[axis];
    // With a view of 0..100, content at 0..300 and a delta of 20, lo is 20 and the offset is -20,
    // which cancels the move.
    float minOffset = view.min[axis] - lo;  // below zero: the content's low end rose into the view
    float maxOffset = view.max[axis] - hi;  // above zero: its high end sank into the view
    // The tolerance keeps rounding noise from counting as an overshoot, which would make
    // LateUpdate kill the velocity. ContentBounds is at least view-sized, so both ends cannot be
    // inside the view at once.
    if (minOffset < -0.001f)
      offset[axis] = minOffset;
    else if (maxOffset > 0.001f)
      offset[axis] = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  Vector2 current = content->AnchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

// Runs at the press, before any drag threshold, so touching a coasting list stops it.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!Ready() || !IsActiveAndEnabled()) return;
  // The view's space stays put while the content moves, so pointer positions remain comparable
  // through the drag.
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position, pointerStartLocal))
    return;
  contentStartPosition = content->AnchoredPosition();
  dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging || !Ready() || !IsActiveAndEnabled()) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position, local)) return;
  // Measured from the start of the drag, not summed per event: a finger 50 units past an end must
  // come back those 50 before the content follows.
  Vector2 position = contentStartPosition + (local - pointerStartLocal);
  // ClampOffset measures from where the content is now, so it needs the step from the current
  // position.
  position += ClampOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::LateUpdate() {
  if (!Ready()) return;
  float dt = Time::UnscaledDeltaTime();
  Vector2 position = content->AnchoredPosition();
  if (!dragging && dt > 0) {
    Vector2 offset = ClampOffset({0, 0});
    if (offset != Vector2{0, 0}) {
      // The content changed size or was moved by code past an end: put it back.
      SetContentAnchoredPosition(position + offset);
      velocity = {0, 0};
    } else if (inertia && velocity != Vector2{0, 0}) {
      // The power makes the decay independent of frame rate: two half-second frames slow it as
      // much as one whole second.
      velocity *= std::pow(decelerationRate, dt);
      // Decay alone only approaches zero, so a crawl under one unit per second is ended here.
      if (glm::length(velocity) < 1) velocity = {0, 0};
      Vector2 next = position + velocity * dt;
      Vector2 clamp = ClampOffset(next - position);
      for (int axis = 0; axis < 2; ++axis)
        if (clamp[axis] != 0) velocity[axis] = 0;  // hit an end
      SetContentAnchoredPosition(next + clamp);
    } else {
      velocity = {0, 0};
    }
  }
  Vector2 now = content->AnchoredPosition();
  if (dragging && inertia && dt > 0 && hasPrevious) {
    Vector2 frameVelocity = (now - previousPosition) / dt;
    // At 60 frames a second the new sample weighs about 1/6; from 0.1 s up it replaces the old
    // value. A finger held still before release therefore fades the velocity out.
    velocity = glm::mix(velocity, frameVelocity, std::min(1.0f, dt * 10));
  }
  // Comparing frames catches moves from any source, with one notice per frame at most. The first
  // frame only records a position.
  if (hasPrevious && now != previousPosition) onValueChanged.Invoke(NormalizedPosition());
  previousPosition = now;
  hasPrevious = true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  if (!Ready()) return 0;
  Bounds view = ViewBounds();
  Bounds c = ContentBounds();
  float hidden = (c.max[axis] - c.min[axis]) - (view.max[axis] - view.min[axis]);
  if (hidden <= 0.001f) return 0;
  // With a view of 0..100 and content at -150..150, hidden is 200 and the result is 150 / 200 =
  // 0.75.
  return std::clamp((view.min[axis] - c.min[axis]) / hidden, 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!Ready()) return;
  value = std::clamp(value, 0.0f, 1.0f);
  Bounds view = ViewBounds();
  Bounds c = ContentBounds();
  float hidden = (c.max[axis] - c.min[axis]) - (view.max[axis] - view.min[axis]);
  if (hidden <= 0) return;
  float wantedMin = view.min[axis] - value * hidden;
  Vector2 p = content->AnchoredPosition();
  p[axis] += wantedMin - c.min[axis];
  // Written directly, so code can scroll an axis that is locked for dragging.
  content->SetAnchoredPosition(p);
  velocity[axis] = 0;
}

float ScrollRect::VerticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

}  // namespace engine
