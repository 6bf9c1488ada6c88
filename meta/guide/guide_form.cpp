/*
 * Passes the form's life cycle on to its lesson elements and offers each lesson as a task to
 * await. The elements are gathered once in OnInit and then driven as a group, while the bound
 * pointers start a particular lesson. Lessons awaited by a caller belong to that caller; the one
 * spawned here lives in tasks and ends with the form.
 */
#include "meta/guide/guide_form.h"

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "framework/templates/template_binder.h"
#include "meta/guide/control_guide.h"
#include "meta/guide/guide_element.h"
#include "meta/guide/merge_car_guide.h"
#include "meta/guide/quick_purchase_car_guide.h"
#include "meta/guide/to_race_guide.h"
#include "services/guide/guide_garage.h"
#include "services/guide/guide_targets.h"

namespace game {

void GuideForm::Bind(framework::TemplateBinder& b) {
  b.Required("controlGuide", controlGuide);
  b.Required("quickPurchaseGuide", quickPurchaseGuide);
  b.Required("mergeCarGuide", mergeCarGuide);
  b.Required("toRaceGuide", toRaceGuide);
}

void GuideForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // Inactive children are asked for too, since an element is hidden outside its lesson.
  GameObject()->GetComponentsInChildren(elements, true);
  for (GuideElement* element : elements) element->OnInit();
}

void GuideForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  for (GuideElement* element : elements) element->OnOpen();
}

void GuideForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // Cancelled first, so a spawned lesson does not run on over elements that are already closed.
  tasks.CancelAll();
  for (GuideElement* element : elements) element->OnClose(isShutdown);
  UIFormLogic::OnClose(isShutdown, userData);
}

void GuideForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // Read after the base call, so a sorting order changed there is the one passed on.
  const int depth = CachedCanvas() ? CachedCanvas()->SortingOrder() : 0;
  for (GuideElement* element : elements) element->OnDepthChanged(depth);
}

framework::Task<void> GuideForm::ShowControlGuidanceAsync() { co_await controlGuide->ShowAsync(); }

void GuideForm::EndControlGuidance() { controlGuide->Stop(); }

// The text is taken by value because a coroutine can outlive the caller's string; a reference
// might dangle.
framework::Task<void> GuideForm::ShowQuickPurchaseCarGuideAsync(std::string text) {
  co_await quickPurchaseGuide->ShowGuideAsync(std::move(text));
}

framework::Task<void> GuideForm::ShowMergeCarGuideAsync(int level, std::string text) {
  co_await mergeCarGuide->ShowMergeCarGuideAsync(level, std::move(text));
}

framework::Task<void> GuideForm::ShowMergeCarGuideAsync(std::string text) {
  const int level = FirstPairLevel();
  // 0 means that no two cars match, so there is nothing to teach and the task ends at once.
  if (level == 0) co_return;
  co_await mergeCarGuide->ShowMergeCarGuideAsync(level, std::move(text));
}

// Returns the level whose second car comes first in slot order, not the lowest: levels 3, 1, 2, 1,
// 3 give 1, found at slot 3. As 0 stands for no pair, real levels must not be 0.
int GuideForm::FirstPairLevel() {
  // Cars the player can drag: a wrapped gift box is no partner until it is opened.
  const GuideGarage* garage = GuideTargets::Garage();
  if (!garage) return 0;
  std::vector<int> seen;
  for (int slot = 0; slot < garage->SlotCount(); ++slot) {
    if (!garage->SlotHoldsDraggableCar(slot)) continue;
    const int level = garage->SlotCarLevel(slot);
    if (std::find(seen.begin(), seen.end(), level) != seen.end()) return level;
    seen.push_back(level);
  }
  return 0;
}

framework::Task<void> GuideForm::ShowRaceToEarnCoinGuideAsync() { co_await toRaceGuide->ShowAsync(); }

// Does not wait for the lesson; keeping it in tasks is what lets OnClose cancel it.
void GuideForm::ShowRaceToEarnCoinGuide() { tasks.Spawn(ShowRaceToEarnCoinGuideAsync()); }

bool GuideForm::IsLessonShowing() const {
  return std::any_of(elements.begin(), elements.end(), [](const GuideElement* e) { return e->IsShowing(); });
}

}  // namespace game
