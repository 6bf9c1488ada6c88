/*
 * Plays the steering lesson as one coroutine: the caption pops, its plate widens, then the hand
 * swings until a drag, a stop or the timeout. The event handler and Stop merely set flags, which
 * ShowAsync checks after its waits. EndLesson does the cleaning up and can be repeated, since
 * OnClose, Stop and the coroutine's own end all reach it.
 */
#include "meta/guide/control_guide.h"

#include "core/events/control_drag_event_args.h"
#include "core/events/game_events.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/task/task_waits.h"
#include "framework/task/tween_awaiter.h"
#include "framework/templates/template_binder.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
// Lives in the coroutine's frame, so EndLesson runs on a return, on an exception and when the
// frame is destroyed midway.
struct ControlLessonEnd {
  ControlGuide* guide = nullptr;
  ~ControlLessonEnd() { guide->EndLesson(); }
};
}  // namespace

void ControlGuide::Bind(framework::TemplateBinder& b) {
  b.Required("textRectTrans", textRectTrans);
  b.Required("textBgRectTrans", textBgRectTrans);
  b.Required("handRootGameObject", handRootGameObject);
  b.Field("handRectTransform", handRectTransform);
  b.Field("handSwipeDistance", handSwipeDistance);
}

void ControlGuide::OnInit() {
  GuideElement::OnInit();
  // Taken before a lesson narrows the plate or moves the hand; later lessons restore from these
  // values.
  textBgSize = textBgRectTrans->SizeDelta();
  if (handRectTransform) handRestPosition = handRectTransform->AnchoredPosition();
}

void ControlGuide::OnOpen() {
  GuideElement::OnOpen();
  textRectTrans->SetLocalScale(engine::Vector3(0));
  // The plate keeps its height and loses its width, so it later opens sideways.
  textBgRectTrans->SetSizeDelta({0, textBgSize.y});
  handRootGameObject->SetActive(false);
}

void ControlGuide::KillTweens() {
  tween::KillTweensOf(textRectTrans);
  tween::KillTweensOf(textBgRectTrans);
  // The hand's swing loops without end, so it stops only by being killed.
  if (handRectTransform) tween::KillTweensOf(handRectTransform);
}

void ControlGuide::OnClose(bool) {
  KillTweens();
  EndLesson();
}

void ControlGuide::EndLesson() {
  // The flag keeps a repeated call from unsubscribing twice.
  if (subscribed) GameEvents::Unsubscribe(ControlDragEventArgs::EventId, this);
  subscribed = false;
  KillTweens();
  handRootGameObject->SetActive(false);
  Hide();
}

void ControlGuide::Stop() {
  // The coroutine is not ended here; it finds the flag when it next wakes.
  stopped = true;
  EndLesson();
}

framework::Task<void> ControlGuide::ShowAsync() {
  ControlLessonEnd end{this};
  dragged = false;
  stopped = false;
  Show();
  // The car answers the wheel while the lesson shows, so the lesson listens from its first frame:
  // a player who drags before the hand comes has learnt it already.
  GameEvents::Subscribe(ControlDragEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs&) { dragged = true; });
  subscribed = true;
  // The race runs slowed down meanwhile: every wait here is in real time.
  textRectTrans->SetLocalScale(engine::Vector3(0));
  textBgRectTrans->SetSizeDelta({0, textBgSize.y});
  handRootGameObject->SetActive(false);
  co_await Pop(*textRectTrans, true);
  // A drag or a Stop may have come during the wait; going on would bring back what EndLesson has
  // hidden.
  if (stopped || dragged) co_return;
  co_await tween::DoSizeDelta(*textBgRectTrans, textBgSize, 0.3f)->SetUpdate(true);
  if (stopped || dragged) co_return;
  handRootGameObject->SetActive(true);
  if (handRectTransform) {
    // Starts one distance left of rest and swings to one distance right: with 160, from -160 to
    // +160 around the rest position, 0.8 s each way.
    handRectTransform->SetAnchoredPosition(handRestPosition - engine::Vector2{handSwipeDistance, 0});
    tween::DoAnchorPosX(*handRectTransform, handRestPosition.x + handSwipeDistance, 0.8f)
        ->SetEase(tween::Ease::InOutSine)
        ->SetLoops(-1, tween::LoopType::Yoyo)
        ->SetUpdate(true);
  }
  // Counted from the hand's appearance, so the 0.4 s pop and the 0.3 s widening come on top of the
  // limit.
  float timer = 0;
  while (!dragged && !stopped && timer <= TimeoutSeconds) {
    co_await framework::NextFrame();
    timer += engine::Time::UnscaledDeltaTime();
  }
}

}  // namespace game
