/*
 * Runs the quick-buy lesson as a coroutine: it checks the garage's button, shows the element,
 * lifts the button, listens for its click and waits for that flag. The listener captures the state
 * in the coroutine's frame, so it must not outlive the lesson. Caption and hand are placed
 * relative to the button's point after it has been lifted.
 */
#include "meta/guide/quick_purchase_car_guide.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/task/task_waits.h"
#include "framework/task/tween_awaiter.h"
#include "framework/templates/template_binder.h"
#include "meta/guide/button_lesson_state.h"
#include "services/guide/guide_garage.h"
#include "services/guide/guide_targets.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {

const std::string& QuickPurchaseCarGuide::CaptionText() const { return text->GetText(); }

void QuickPurchaseCarGuide::Bind(framework::TemplateBinder& b) {
  b.Required("textRectTrans", textRectTrans);
  b.Required("text", text);
  b.Required("handRectTransform", handRectTransform);
  b.Field("handUpDistance", handUpDistance);
  b.Field("textUpDistance", textUpDistance);
}

void QuickPurchaseCarGuide::OnClose(bool) {
  tween::KillTweensOf(textRectTrans);
  tween::KillTweensOf(handRectTransform);
}

void QuickPurchaseCarGuide::EndLesson() {
  tween::KillTweensOf(handRectTransform);
  target = nullptr;
  Hide();
}

framework::Task<void> QuickPurchaseCarGuide::ShowGuideAsync(std::string caption) {
  GuideGarage* garage = GuideTargets::Garage();
  // Checked before Show, so a lesson with nothing to tap never puts its cover up.
  if (!garage || !garage->QuickBuyRoot() || !garage->QuickBuyButton()) co_return;
  Show();
  text->SetText(caption);
  textRectTrans->GetGameObject().SetActive(!caption.empty());
  tween::KillTweensOf(handRectTransform);
  handRectTransform->SetLocalScale(engine::Vector3(0));

  ButtonLessonState<QuickPurchaseCarGuide> state;
  state.guide = this;
  state.lifted.Lift(*garage->QuickBuyRoot(), *rectTrans);
  target = garage->QuickBuyRoot();
  // Added after the button's own purchase handler, which still runs first.
  state.button = garage->QuickBuyButton();
  state.listener = state.button->OnClick().AddListener([&state] { state.clicked = true; });

  if (!caption.empty()) Pop(*textRectTrans);
  const engine::Vector2 p = ScreenPointInElement(*target);
  textRectTrans->SetAnchoredPosition(p + engine::Vector2{0, textUpDistance});
  const engine::Vector2 hand = p + engine::Vector2{0, handUpDistance};
  // The lifted button became the last child; the hand must come after it to be drawn above it.
  handRectTransform->SetAsLastSibling();
  handRectTransform->SetAnchoredPosition(hand);
  co_await Pop(*handRectTransform);
  // Starts after the awaited Pop. With handUpDistance at -40 the hand swings between 40 below the
  // button's point and 60 above it, 0.4 seconds each way.
  tween::DoAnchorPosY(*handRectTransform, hand.y + 100, 0.4f)->SetLoops(-1, tween::LoopType::Yoyo);
  auto clicked = [&state] { return state.clicked; };
  co_await framework::WaitUntil(clicked);
}

}  // namespace game
