#include "garage/offers/car_unlock_notice_system.h"

#include <memory>

#include "core/events/car_unlocked_event_args.h"
#include "core/events/game_events.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_form_system.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "garage/offers/car_unlocked_data.h"

namespace game {
namespace {
// The car level whose unlock asks the player for a rating.
constexpr int RatingPromptCarLevel = 6;
}  // namespace

void CarUnlockNoticeSystem::OnInit() {
  GameEvents::Subscribe(CarUnlockedEventArgs::EventId, this, [this](const void*, const framework::GameEventArgs& e) {
    const auto* unlocked = EventAs<CarUnlockedEventArgs>(e);
    if (!unlocked || unlocked->Level() <= missedQueuedUpTo) return;
    QueueNotice(unlocked->Level());
  });
  subscribed = true;
}

void CarUnlockNoticeSystem::OnUpdate(float) {
  if (!missedChecked) missedChecked = QueueMissedNotices();
}

bool CarUnlockNoticeSystem::QueueMissedNotices() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return true;
  // Behind the loading screen, or behind a notice already on its way, it waits: that notice may be
  // the very one the record still counts as unseen.
  const UIFormSystem* forms = UIFormSystem::Get();
  if (UIUtility::IsUIFormOpenOrOpening(UIFormId::LoadingForm) ||
      UIUtility::IsUIFormOpenOrOpening(UIFormId::CarUnlockedForm) || (forms && forms->QueuedCount() > 0))
    return false;
  // Only the newest car is announced: a record edited far below its highest car would otherwise
  // bring a notice for every level between.
  const int newest = data->MaxUnlockCarLevel();
  if (data->UnlockNoticeShownCarLevel() < newest) {
    QueueNotice(newest);
    missedQueuedUpTo = newest;
  }
  return true;
}

void CarUnlockNoticeSystem::QueueNotice(int level) {
  auto notice = std::make_shared<CarUnlockedData>();
  notice->level = level;
  // Shown is shown, even if the garage has closed by the time the form opens.
  auto shown = [level](framework::UIFormLogic*) {
    if (GameDataSystem* data = GameDataSystem::Get()) data->MarkUnlockNoticeShown(level);
  };
  UIUtility::OpenUIFormQueued(UIFormId::CarUnlockedForm, shown, notice);
  if (level == RatingPromptCarLevel) UIUtility::OpenUIFormQueued(UIFormId::AppEvaluationForm);
}

void CarUnlockNoticeSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!subscribed) return;
  GameEvents::Unsubscribe(CarUnlockedEventArgs::EventId, this);
  subscribed = false;
}

}  // namespace game
