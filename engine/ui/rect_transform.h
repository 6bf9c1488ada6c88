#pragma once
// The transform of every UI object: a rectangle placed inside its parent's rectangle by anchors
// (fractions of the parent's rectangle), a pivot (fraction of its own rectangle) and an anchored
// position (pivot offset from the anchor reference point). Its local position is derived from
// these, so moving the parent's edges moves the children that are anchored to them.
#include "engine/math/types.h"
#include "engine/scene/transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  explicit RectTransform(GameObject& owner) : Transform(owner) {}
  ~RectTransform() override;

  Vector2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vector2 value) {
    anchorMin = value;
    MarkChanged();
  }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vector2 value) {
    anchorMax = value;
    MarkChanged();
  }
  /** Sets both anchors: equal values pin the rectangle to a point, 0 and 1 stretch it to the parent. */
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    MarkChanged();
  }
  Vector2 Pivot() const { return pivot; }
  /** Moves the pivot; the anchored position is kept, so the rectangle moves around the pivot. */
  void SetPivot(Vector2 value) {
    pivot = value;
    MarkChanged();
  }

  /** The pivot's offset from the anchor reference point, in the parent's units. */
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    MarkChanged();
  }
  /** The anchored position with the local z. */
  Vector3 AnchoredPosition3D() const { return {anchoredPosition, localZ}; }
  void SetAnchoredPosition3D(Vector3 value) {
    anchoredPosition = {value.x, value.y};
    localZ = value.z;
    MarkChanged();
  }
  /** The size minus the part the anchors take from the parent (the plain size when anchors meet). */
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    MarkChanged();
  }
  /** Lower-left corner relative to the lower-left anchor. */
  Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  /** Upper-right corner relative to the upper-right anchor. */
  Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vector2{1, 1} - pivot); }
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  /** Sets the width (axis 0) or height (axis 1) keeping the anchors. */
  void SetSizeWithCurrentAnchors(int axis, float size);

  /** The rectangle in local space: the pivot is the origin. */
  Rect GetRect() const;
  /** The size of GetRect(). */
  Vector2 Size() const { return GetRect().Size(); }
  /** Corners in world space: lower-left, upper-left, upper-right, lower-right. */
  void GetWorldCorners(Vector3 corners[4]) const;
  /** Corners in this transform's own space (same order as GetWorldCorners). */
  void GetLocalCorners(Vector3 corners[4]) const;

  /** Derived from the parent's rectangle, the anchors, the pivot and the anchored position. */
  Vector3 LocalPosition() const override;
  /** Sets the anchored position (and local z) that puts the pivot at this local position. */
  void SetLocalPosition(Vector3 value) override;

  /** The parent's rectangle if the parent is a RectTransform; else an empty rectangle at the
   *  origin, so the rectangle's size is its size delta and its local position its anchored one. */
  Rect ParentRect() const;
  /** The RectTransform of an object, or null for a plain transform. */
  static RectTransform* Of(const GameObject& object);

 private:
  Vector2 AnchorReferencePoint(const Rect& parentRect) const;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  float localZ = 0;
};

}  // namespace engine
