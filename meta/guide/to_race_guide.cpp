/*
 * Runs the race lesson as a coroutine: it lifts the garage's race button into this element, sets
 * the caption over it and waits until the button's click sets a flag. The flag sits in the
 * coroutine's frame, where the listener reaches it by reference.
 */
#include "meta/guide/to_race_guide.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "framework/task/task_waits.h"
#include "framework/templates/template_binder.h"
#include "meta/guide/button_lesson_state.h"
#include "services/guide/guide_garage.h"
#include "services/guide/guide_targets.h"
#include "tween/tween_manager.h"

namespace game {

void ToRaceGuide::Bind(framework::TemplateBinder& b) {
  b.Required("textTrans", textTrans);
  b.Field("textUpDistance", textUpDistance);
}

void ToRaceGuide::OnClose(bool) { tween::KillTweensOf(textTrans); }

void ToRaceGuide::EndLesson() {
  target = nullptr;
  Hide();
}

framework::Task<void> ToRaceGuide::ShowAsync() {
  GuideGarage* garage = GuideTargets::Garage();
  // The chain yields null as soon as garage, button or rect is missing, so one test below covers
  // all three.
  engine::Button* button = garage ? garage->RaceButton() : nullptr;
  auto* buttonRect = button ? button->GetGameObject().GetTransformAs<engine::RectTransform>() : nullptr;
  // Without the garage there is no button to press: the cover would only lock the screen.
  if (!buttonRect) co_return;
  Show();
  Pop(*textTrans);
  ButtonLessonState<ToRaceGuide> state;
  state.guide = this;
  state.lifted.Lift(*buttonRect, *rectTrans);
  target = buttonRect;
  state.button = button;
  state.listener = button->OnClick().AddListener([&state] { state.clicked = true; });
  const engine::Vector2 p = ScreenPointInElement(*buttonRect);
  // Only the height follows the button: p.y = -500 with a distance of 300 gives -200.
  textTrans->SetAnchoredPosition({textTrans->AnchoredPosition().x, p.y + textUpDistance});
  auto clicked = [&state] { return state.clicked; };
  co_await framework::WaitUntil(clicked);
}

}  // namespace game
