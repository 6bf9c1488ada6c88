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
  PutBack();
  control = &what;
  parent = what.Parent();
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
  const bool sameParent = &to == parent;
  control = nullptr;
  parent = nullptr;
  if (what->GetGameObject().IsDestroyed() || to.GetGameObject().IsDestroyed()) return;
  what->SetParent(&to, true);
  if (sameParent) what->SetSiblingIndex(siblingIndex);
  FlattenZ(*what);
}

}  // namespace game
