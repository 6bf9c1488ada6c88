/*
 * Gives the guide's lessons their shared parts: showing and hiding through the object's active
 * flag, finding a control's place in the element's own rectangle, and the pop animation.
 */
#include "meta/guide/guide_element.h"

#include "core/ui/ui_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {

void GuideElement::OnInit() { rectTrans = GetGameObject().GetTransformAs<engine::RectTransform>(); }

void GuideElement::OnOpen() { Hide(); }

bool GuideElement::IsShowing() const { return GetGameObject().ActiveSelf(); }

void GuideElement::Show() { GetGameObject().SetActive(true); }

void GuideElement::Hide() { GetGameObject().SetActive(false); }

// Goes through screen space, as the control may sit under another canvas. OnInit must have set
// rectTrans first.
engine::Vector2 GuideElement::ScreenPointInElement(const engine::RectTransform& control) const {
  const engine::Canvas* canvas = engine::Canvas::FindCanvas(control.GetGameObject());
  const engine::Vector2 screen = canvas ? engine::RectTransformUtility::WorldToScreenPoint(*canvas, control.Position())
                                        : engine::RectTransformUtility::GetScreenRect(control).Center();
  return UIUtility::ScreenToLocalPoint(*rectTrans, screen);
}

tween::TweenPtr GuideElement::Pop(engine::RectTransform& rect, bool realTime) {
  // An older tween on the rectangle would keep writing the scale after the reset to zero.
  tween::KillTweensOf(&rect);
  rect.SetLocalScale(engine::Vector3(0));
  return tween::DoScale(rect, 1.0f, 0.4f)->SetEase(tween::Ease::OutBack)->SetUpdate(realTime);
}

}  // namespace game
