/*
 * Derives a rectangle's size and local position from its parent on every call, so neither is
 * cached here. GetRect and LocalPosition climb through ParentRect to the ancestors. The setters
 * solve the same equations backwards for sizeDelta or anchoredPosition, and call MarkChanged once
 * the fields are written.
 */
#include "engine/ui/rect_transform.h"

#include <stdexcept>

#include "engine/scene/game_object.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/kind_cast.h"

namespace engine {

RectTransform::~RectTransform() {
  // The event system keeps plain pointers to pressed, dragged and hovered UI objects across
  // frames; this is the moment the memory goes, so it must forget them now.
  UIEventSystem::ForgetObject(&GetGameObject());
}

RectTransform* RectTransform::Of(const GameObject& object) { return KindCast<RectTransform>(&object.GetTransform()); }

Rect RectTransform::ParentRect() const {
  if (auto* p = KindCast<RectTransform>(static_cast<const Transform*>(Parent()))) return p->GetRect();
  return Rect{};
}

Rect RectTransform::GetRect() const {
  Vector2 parentSize = ParentRect().Size();
  // With parent width 200, anchors 0 and 1 and sizeDelta -20, the width is 180; pivot 0.5 puts the
  // left edge at -90.
  Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReferencePoint(const Rect& parentRect) const {
  // The pivot picks a point between the anchors: 0.25 and 0.75 with pivot 0 give 0.25 of the
  // parent's size.
  Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
  return Vector2{parentRect.x, parentRect.y} + parentRect.Size() * anchor;
}

Vector3 RectTransform::LocalPosition() const {
  Vector2 p = AnchorReferencePoint(ParentRect()) + anchoredPosition;
  return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vector3 value) {
  anchoredPosition = Vector2{value.x, value.y} - AnchorReferencePoint(ParentRect());
  localZ = value.z;
  MarkChanged();
}

void RectTransform::SetOffsetMin(Vector2 value) {
  Vector2 change = value - OffsetMin();
  // The upper-right corner stays put: a change of 10 at pivot 0.5 shrinks the size by 10 and moves
  // the pivot by 5.
  sizeDelta -= change;
  anchoredPosition += change * (Vector2{1, 1} - pivot);
  MarkChanged();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 change = value - OffsetMax();
  sizeDelta += change;
  anchoredPosition += change * pivot;
  MarkChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  if (axis != 0 && axis != 1) throw std::out_of_range("RectTransform axis must be 0 (width) or 1 (height)");
  Vector2 parentSize = ParentRect().Size();
  // Parent width 200, anchors 0 and 1, and size 150 give a sizeDelta of -50.
  sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
  MarkChanged();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = GetRect();
  corners[0] = {r.XMin(), r.YMin(), 0};
  corners[1] = {r.XMin(), r.YMax(), 0};
  corners[2] = {r.XMax(), r.YMax(), 0};
  corners[3] = {r.XMax(), r.YMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  Matrix4 m = LocalToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(corners[i], 1.0f));
}

}  // namespace engine
