#pragma once
// Keeps a rectangle inside its parent whatever the parent's size, so that a form laid out for a
// wide canvas still fits a narrow one (a small window, a larger interface size): a pop-up's
// window becomes at most the parent's size less a margin and what is anchored inside it lays out
// anew; a picture that cannot lay out anew (a wheel, a grid of slots) is scaled down evenly
// instead; and a piece drawn at a scale of its own (a panel drawn at twice its size for rounder
// corners) keeps covering its parent. Within the room it needs, it keeps its authored size.
// An idle frame only compares: the rectangle is written when the parent's size changed.
#include "engine/math/types.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

enum class FitMode {
  /** At most the parent's size less the margins; its children follow their anchors. */
  Narrow,
  /** Scaled down evenly (never up) until it, or the content it holds, fits within the margins. */
  Shrink,
  /** Scaled down, and moved in, as much as its parent's FitInParent narrowed the parent (the
   *  pieces of one picture laid out in a window keep together). */
  Follow,
  /** Exactly the parent's size less the margins, with its own scale taken into account. */
  Cover,
};

class FitInParent : public Behaviour {
 public:
  FitMode Mode() const { return mode; }
  void SetMode(FitMode value);
  /** Room kept on each side (x) and above and below (y), in the parent's units; may be negative. */
  Vector2 Margin() const { return margin; }
  void SetMargin(Vector2 value);
  bool FitsWidth() const { return fitWidth; }
  bool FitsHeight() const { return fitHeight; }
  void SetAxes(bool width, bool height);
  /** For Shrink: the size of what it holds, when that is not its own rectangle (a bar stretched
   *  across the screen with a row of buttons in it); 0 on an axis means its own extent. */
  Vector2 ContentSize() const { return contentSize; }
  void SetContentSize(Vector2 value);
  /** The size it was authored with (taken when first enabled); a new value sets it as well. */
  Vector2 AuthoredSize() const { return authoredSize; }
  void SetAuthoredSize(Vector2 value);

  /** Fits the rectangle to its parent now; it does so again after each frame's updates. */
  void Apply();

 protected:
  void OnEnable() override;
  void LateUpdate() override { Apply(); }

 private:
  void TakeAuthored();

  FitMode mode = FitMode::Narrow;
  Vector2 margin{0, 0};
  bool fitWidth = true;
  bool fitHeight = true;
  Vector2 contentSize{0, 0};
  bool authored = false;
  Vector2 authoredSize{0, 0};
  Vector3 authoredScale{1, 1, 1};
  Vector2 authoredPosition{0, 0};
  bool applied = false;
  Vector2 lastSize{0, 0};
  Vector2 lastPosition{0, 0};
  Vector3 lastScale{1, 1, 1};
};

}  // namespace engine
