#include "garage/offers/car_unlock_notice_system.h"

#include <memory>

#include "core/events/car_unlocked_event_args.h"
#include "core/events/game_events.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "garage/offers/car_unlocked_data.h"

namespace game {
namespace {
// The car level whose unlock asks the player for a rating.
constexpr int RatingPromptCarLevel = 6;
}  // namespace

void CarUnlockNoticeSystem::OnInit() {
  GameEvents::Subscribe(CarUnlockedEventArgs::EventId, this, [](const void*, const framework::GameEventArgs& e) {
    const auto* unlocked = EventAs<CarUnlockedEventArgs>(e);
    if (!unlocked) return;
    auto data = std::make_shared<CarUnlockedData>();
    data->level = unlocked->Level();
    UIUtility::OpenUIFormQueued(UIFormId::CarUnlockedForm, {}, data);
    if (unlocked->Level() == RatingPromptCarLevel) UIUtility::OpenUIFormQueued(UIFormId::AppEvaluationForm);
  });
  subscribed = true;
}

void CarUnlockNoticeSystem::OnShutdown() {
  GameSystemBase::OnShutdown();
  if (!subscribed) return;
  GameEvents::Unsubscribe(CarUnlockedEventArgs::EventId, this);
  subscribed = false;
}

}  // namespace game
