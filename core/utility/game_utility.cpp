#include "core/utility/game_utility.h"

#include "core/procedures/garage_procedure_base.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "core/utility/wall_clock.h"
#include "engine/app/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/framework.h"
#include "framework/task/task_waits.h"
#include "framework/task/tween_awaiter.h"

namespace game {

framework::TaskHandle GameUtility::StartRoutine(framework::Task<void> routine) {
  return framework::TaskScheduler::Get().Spawn(std::move(routine));
}

void GameUtility::StopRoutine(framework::TaskHandle routine) {
  if (routine.Valid()) framework::TaskScheduler::Get().Cancel(routine);
}

framework::Task<void> GameUtility::AwaitTween(tween::TweenPtr tween) {
  if (tween) co_await tween;
}

std::string GameUtility::GetOrdinalSuffix(int n) {
  switch (n) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

bool GameUtility::IsWideScreen() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) > 0.5625f;
}

bool GameUtility::HasSafeAreaInset() {
  engine::Rect safe = engine::Screen::SafeArea();
  return safe.width != static_cast<float>(engine::Screen::Width()) ||
         safe.height != static_cast<float>(engine::Screen::Height());
}

bool GameUtility::IsInGarage() {
  return GarageProcedureBase::Current() != nullptr;
}

bool GameUtility::IsEvaluationFormOpenOrOpening() { return UIUtility::IsUIFormOpenOrOpening(UIFormId::MatchEvaluationForm); }

void GameUtility::ZeroAnchoredDepth(engine::RectTransform& rect) {
  engine::Vector3 p = rect.AnchoredPosition3D();
  rect.SetAnchoredPosition3D({p.x, p.y, 0});
}

std::int64_t GameUtility::UnixSeconds() {
  // The one wall clock of the game, which tests can replace.
  return static_cast<std::int64_t>(WallClock::NowUnixSeconds());
}

}  // namespace game
