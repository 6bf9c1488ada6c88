/*
 * Lends a control to a lesson and returns it. Lift records parent, sibling index and anchored
 * position before it re-parents; PutBack uses that record for the old parent, or keeps the control
 * where it stands under another one.
 */
#include "meta/guide/lifted_control.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {
void FlattenZ(engine::RectTransform& rect) {
  engine::Vector3 at = rect.AnchoredPosition3D();
  at.z = 0;
  rect.SetAnchoredPosition3D(at);
}
}  // namespace

void LiftedControl::Lift(engine::RectTransform& what, engine::Transform& into) {
  // One object holds one control: an earlier one goes home before its record is overwritten.
  PutBack();
  control = &what;
  parent = what.Parent();
  liftedInto = &into;
  anchoredPosition = what.AnchoredPosition();
  siblingIndex = what.GetSiblingIndex();
  what.SetParent(&into, true);
  what.SetAsLastSibling();
  FlattenZ(what);
}

void LiftedControl::PutBack() {
  if (!control) return;
  if (parent && !parent->GetGameObject().IsDestroyed()) {
    PutBack(*parent);
  } else {
    control = nullptr;
    parent = nullptr;
  }
}

void LiftedControl::PutBack(engine::Transform& to) {
  if (!control) return;
  engine::RectTransform* what = control;
  const bool home = &to == parent;
  engine::Transform* lesson = liftedInto;
  // Cleared before the early returns, so a second call, such as the destructor's, does nothing.
  control = nullptr;
  parent = nullptr;
  liftedInto = nullptr;
  if (what->GetGameObject().IsDestroyed() || to.GetGameObject().IsDestroyed()) return;
  // Its own form took it back already (the grid re-lays its slots when it grows): it is in place.
  if (what->Parent() != lesson) return;
  if (home) {
    what->SetParent(&to, false);
    what->SetSiblingIndex(siblingIndex);
    what->SetAnchoredPosition(anchoredPosition);
  } else {
    what->SetParent(&to, true);
  }
  FlattenZ(*what);
}

}  // namespace game
