/*
 * Runs one merge lesson as a coroutine: it finds two cars of the level, lifts their slots above
 * the cover, loops the hand between them and waits for the merge event. Changes to the garage are
 * recorded in a MergeLessonState that lives in the coroutine's frame, so its destructor undoes
 * them whether the lesson finishes or its task is dropped. The destructor also calls EndLesson,
 * which stops the tweens and hides the element.
 */
#include "meta/guide/merge_car_guide.h"

#include <fmt/format.h>

#include <array>

#include "core/events/car_merged_event_args.h"
#include "core/events/game_events.h"
#include "core/game_exception.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/task/task_waits.h"
#include "framework/task/tween_awaiter.h"
#include "framework/templates/template_binder.h"
#include "meta/guide/lifted_control.h"
#include "services/guide/guide_garage.h"
#include "services/guide/guide_targets.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {
// Everything a merge lesson changed in the garage, undone when the lesson ends or is cut short.
struct MergeLessonState {
  MergeCarGuide* guide = nullptr;
  GuideGarage* garage = nullptr;
  // -1 marks a slot that was never lifted; Restore leaves its depth alone.
  std::array<int, 2> slots{-1, -1};
  std::array<int, 2> depths{0, 0};
  std::array<LiftedControl, 2> lifted;
  int dragOrder = 0;
  bool merged = false;
  bool subscribed = false;

  // The subscription goes first, as its handler writes into this object. The lifted members are
  // destroyed after this body and find nothing left to return once Restore has run.
  ~MergeLessonState() {
    if (subscribed) GameEvents::Unsubscribe(CarMergedEventArgs::EventId, this);
    // The garage may have gone (the application closes mid-lesson): then nothing is put back.
    if (garage && GuideTargets::Garage() == garage) Restore();
    guide->EndLesson();
  }

  void Restore() {
    for (std::size_t i = 0; i < lifted.size(); ++i) {
      if (engine::RectTransform* parent = garage->SlotsParent())
        lifted[i].PutBack(*parent);
      else
        lifted[i].PutBack();
      if (slots[i] >= 0 && slots[i] < garage->SlotCount()) garage->SetSlotDepth(slots[i], depths[i]);
    }
    garage->SetAllowDelete(true);
    garage->SetAllowChangeCarSlot(true);
    if (engine::Canvas* canvas = garage->DragCanvas()) canvas->SetSortingOrder(dragOrder);
  }
};
}  // namespace

const std::string& MergeCarGuide::CaptionText() const { return text->GetText(); }

void MergeCarGuide::Bind(framework::TemplateBinder& b) {
  b.Required("textRectTrans", textRectTrans);
  b.Required("text", text);
  b.Required("handRectTransform", handRectTransform);
  b.Field("handUpDistance", handUpDistance);
  b.Field("textUpDistance", textUpDistance);
}

// The looping hand sequence is stopped by its handle, the single tweens by their target.
void MergeCarGuide::KillTweens() {
  if (handSequence) handSequence->Kill();
  handSequence = nullptr;
  tween::KillTweensOf(textRectTrans);
  tween::KillTweensOf(handRectTransform);
}

void MergeCarGuide::OnClose(bool) { KillTweens(); }

framework::Task<void> MergeCarGuide::ShowMergeCarGuideAsync(int level, std::string caption) {
  GuideGarage* garage = GuideTargets::Garage();
  if (!garage) co_return;
  // The pair comes first: a lesson that cannot run leaves the garage exactly as it was.
  std::array<int, 2> pair{-1, -1};
  // Example: slots with levels 3, 1, 3, 3 and level 3 give the pair {0, 2}; the fourth slot is
  // never read.
  std::size_t found = 0;
  for (int slot = 0; slot < garage->SlotCount() && found < pair.size(); ++slot)
    if (garage->SlotHoldsDraggableCar(slot) && garage->SlotCarLevel(slot) == level) pair[found++] = slot;
  if (found < pair.size()) throw GameException(fmt::format("无法找到可以合成的两个车位等级： {0}", level));

  Show();
  text->SetText(caption);
  KillTweens();
  textRectTrans->SetLocalScale(engine::Vector3(0));
  textRectTrans->GetGameObject().SetActive(!caption.empty());

  MergeLessonState state;
  state.guide = this;
  state.garage = garage;
  garage->SetAllowDelete(false);
  garage->SetAllowChangeCarSlot(false);
  for (std::size_t i = 0; i < pair.size(); ++i) {
    engine::RectTransform* root = garage->SlotRoot(pair[i]);
    if (!root) co_return;
    state.slots[i] = pair[i];
    // The old depth has to be read before SetSlotDepth overwrites it below.
    state.depths[i] = garage->SlotUIDepth(pair[i]);
    state.lifted[i].Lift(*root, *rectTrans);
    garage->SetSlotDepth(pair[i], uiDepth);
  }
  if (engine::Canvas* canvas = garage->DragCanvas()) {
    state.dragOrder = canvas->SortingOrder();
    // A car being dragged shows above the lifted slots.
    canvas->SetSortingOrder(uiDepth + 1);
  }
  // The hand drags the second car onto the first, so the later slot is the source.
  fromSlot = state.lifted[1].Control();
  toSlot = state.lifted[0].Control();

  const engine::Vector2 pA = ScreenPointInElement(*state.lifted[0].Control());
  const engine::Vector2 pB = ScreenPointInElement(*state.lifted[1].Control());
  textRectTrans->SetAnchoredPosition({textRectTrans->AnchoredPosition().x, pA.y + textUpDistance});
  if (!caption.empty()) Pop(*textRectTrans);

  // Lift made each slot the last child, so the hand has to follow them in the order to be drawn on
  // top.
  handRectTransform->SetAsLastSibling();
  const engine::Vector2 hA = pA + engine::Vector2{0, handUpDistance};
  const engine::Vector2 hB = pB + engine::Vector2{0, handUpDistance};
  handRectTransform->SetAnchoredPosition(hB);

  // Subscribed ahead of the hand's entrance: a merge made during that wait sets the flag, and
  // WaitUntil finds it set.
  GameEvents::Subscribe(CarMergedEventArgs::EventId, &state,
                        [&state](const void*, const framework::GameEventArgs&) { state.merged = true; });
  state.subscribed = true;
  co_await Pop(*handRectTransform);
  // The hand starts at hB, so one second to hA and one second back end where the loop restarts,
  // without a jump.
  handSequence = tween::Sequence::Create()
                     ->Append(tween::DoAnchorPos(*handRectTransform, hA, 1.0f)->SetEase(tween::Ease::InOutCubic))
                     ->Append(tween::DoAnchorPos(*handRectTransform, hB, 1.0f)->SetEase(tween::Ease::InOutCubic))
                     ->SetLoops(-1, tween::LoopType::Restart);
  auto merged = [&state] { return state.merged; };
  co_await framework::WaitUntil(merged);
}

void MergeCarGuide::EndLesson() {
  KillTweens();
  fromSlot = nullptr;
  toSlot = nullptr;
  Hide();
}

}  // namespace game
