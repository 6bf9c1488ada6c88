#include "app/bot/garage_bot.h"

#include "app/bot/offer_bot.h"

#include <fmt/format.h>

#include <utility>

#include "core/events/car_bought_event_args.h"
#include "core/events/car_merged_event_args.h"
#include "core/events/car_recycled_event_args.h"
#include "core/events/game_events.h"
#include "core/events/race_enter_event_args.h"
#include "core/procedures/garage_procedure_base.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/big_number/big_number_utility.h"
#include "data/game_data_system.h"
#include "data/save/tutorial_step.h"
#include "data/table/vehicle_table.h"
#include "engine/ui/button.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/merge/car_merge_slot.h"
#include "garage/merge/merge_controller.h"
#include "meta/guide/guide_form.h"
#include "meta/guide/merge_car_guide.h"
#include "meta/guide/quick_purchase_car_guide.h"
#include "meta/guide/to_race_guide.h"
#include "services/guide/guide_system.h"
#include "platform/headless/headless_platform.h"

namespace app {
namespace {
using engine::PointerPhase;
using engine::Vector2;
using game::CarMergeSlot;
using game::CarMergeSlotStatus;

// Frames to let an animation (a merge takes half a second) settle before the next look.
constexpr int SettleFrames = 45;
constexpr int IdleFrames = 30;
// Idle looks (half a second each) before the bot goes racing for coins.
constexpr int IdlePlansBeforeRace = 6;
// Frames the bot waits for the next lesson of the tutorial before it plays on by itself.
constexpr int LessonPatienceFrames = 600;

Vector2 Centre(const engine::RectTransform& rect) { return engine::RectTransformUtility::GetScreenRect(rect).Center(); }
}  // namespace

GarageBot::GarageBot(platform::HeadlessInput& input, AdShare adShare) : input(input), adShare(std::move(adShare)) {}

GarageBot::~GarageBot() {
  if (!subscribed) return;
  game::GameEvents::Unsubscribe(game::CarMergedEventArgs::EventId, this);
  game::GameEvents::Unsubscribe(game::CarBoughtEventArgs::EventId, this);
  game::GameEvents::Unsubscribe(game::CarRecycledEventArgs::EventId, this);
  game::GameEvents::Unsubscribe(game::RaceEnterEventArgs::EventId, this);
}

void GarageBot::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  game::GameEvents::Subscribe(game::CarMergedEventArgs::EventId, this,
                              [this](const void*, const framework::GameEventArgs&) { ++merges; });
  game::GameEvents::Subscribe(game::CarBoughtEventArgs::EventId, this,
                              [this](const void*, const framework::GameEventArgs&) { ++purchases; });
  game::GameEvents::Subscribe(game::CarRecycledEventArgs::EventId, this,
                              [this](const void*, const framework::GameEventArgs&) { ++sales; });
  game::GameEvents::Subscribe(game::RaceEnterEventArgs::EventId, this,
                              [this](const void*, const framework::GameEventArgs&) { ++racesStarted; });
}

void GarageBot::Update() {
  if (race.Update()) return;  // a race or its results: the race bot plays them
  if (!gesture.empty()) {
    // One sample list per frame, like a finger.
    input.PushFrames({gesture.front()});
    gesture.erase(gesture.begin());
    return;
  }
  if (waitFrames > 0) {
    --waitFrames;
    return;
  }
  if (FollowLesson()) {
    waitFrames = SettleFrames;
    return;
  }
  if (std::optional<Vector2> offer = OfferBot::NextTap(&adShare)) {
    Tap(*offer);
    waitFrames = SettleFrames;
    return;
  }
  auto* form = game::UIUtility::GetUIForm<game::CarMergeMainForm>(game::UIFormId::CarMergeMainForm);
  if (!form || !game::GameDataSystem::Get() || game::VehicleTable::Rows().empty()) return;
  Subscribe();
  if (LessonsAhead()) return;
  if (wheel.Plan(*form, gesture, &adShare)) {
    waitFrames = SettleFrames;
    return;
  }
  const bool acted = Plan(*form);
  idlePlans = acted ? 0 : idlePlans + 1;
  // Only the full garage has a race behind its button; the garage-only start has none.
  if (!acted && idlePlans >= IdlePlansBeforeRace && form->RaceButton() && game::GarageProcedureBase::Current()) {
    // Nothing to merge or buy: earn coins in a race. The car runs the road on its own.
    idlePlans = 0;
    Tap(Centre(*form->RaceButton()->GetGameObject().GetTransformAs<engine::RectTransform>()));
  }
  waitFrames = acted || !gesture.empty() ? SettleFrames : IdleFrames;
}

bool GarageBot::FollowLesson() {
  auto* guide = game::UIUtility::GetUIForm<game::GuideForm>(game::UIFormId::GuideForm);
  if (!guide || !guide->IsLessonShowing()) return false;
  lessonWait = 0;
  const game::MergeCarGuide& merge = *guide->GetMergeCarGuide();
  const game::QuickPurchaseCarGuide& quickBuy = *guide->GetQuickPurchaseGuide();
  const game::ToRaceGuide& race = *guide->GetToRaceGuide();
  // The lesson's hand shows the way: the car it starts from onto the car it moves to.
  if (merge.IsShowing() && merge.FromSlot() && merge.ToSlot()) {
    Drag(Centre(*merge.FromSlot()), Centre(*merge.ToSlot()));
    ++lessonsFollowed;
  } else if (quickBuy.IsShowing() && quickBuy.Target()) {
    Tap(Centre(*quickBuy.Target()));
    ++lessonsFollowed;
  } else if (race.IsShowing() && race.Target()) {
    Tap(Centre(*race.Target()));
    ++lessonsFollowed;
  }
  // A lesson still settling in (or the steering lesson, the race bot's) has nothing to press yet.
  return true;
}

bool GarageBot::LessonsAhead() {
  const game::GameDataSystem* data = game::GameDataSystem::Get();
  if (!data || !game::GuideSystem::Get()) return false;
  const int step = data->GuideStep();
  if (step < game::TutorialStep::PurchaseFirstCar || step > game::TutorialStep::ThirdMerge) return false;
  // Between two lessons the garage is the tutorial's: the bot waits for the next one, as a new
  // player would, unless it never comes.
  return ++lessonWait < LessonPatienceFrames;
}

bool GarageBot::Plan(game::CarMergeMainForm& form) {
  game::MergeController& grid = *form.MergeController();
  const std::vector<CarMergeSlot*>& slots = grid.AllSlots();
  if (grid.ThereIsSlotIsMerging()) return false;

  for (CarMergeSlot* slot : slots)
    if (slot->Status() == CarMergeSlotStatus::GiftBox) {
      ++giftBoxesOpened;
      Tap(Centre(*slot->ValidateRectTrans()));
      return true;
    }

  // The highest equal pair first: it is worth the most.
  const int top = game::VehicleTable::MaxCarLevel();
  CarMergeSlot *from = nullptr, *to = nullptr;
  for (std::size_t i = 0; i < slots.size(); ++i)
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      CarMergeSlot* a = slots[i];
      CarMergeSlot* b = slots[j];
      if (a->Status() != CarMergeSlotStatus::Car || b->Status() != CarMergeSlotStatus::Car) continue;
      if (a->CarLevel() != b->CarLevel() || a->CarLevel() >= top) continue;
      if (!from || a->CarLevel() > from->CarLevel()) {
        from = b;
        to = a;
      }
    }
  if (from) {
    Drag(Centre(*from->ValidateRectTrans()), Centre(*to->ValidateRectTrans()));
    return true;
  }

  bool hasEmpty = false;
  for (CarMergeSlot* slot : slots) hasEmpty = hasEmpty || slot->Status() == CarMergeSlotStatus::Empty;
  game::QuickBuyButton& quickBuy = *form.QuickBuyButton();
  if (hasEmpty) {
    if (quickBuy.QuickBuyLevel() > 0 && game::GameDataSystem::Get()->Coins() >= quickBuy.CurrentCarPrice()) {
      Tap(Centre(*quickBuy.Button()->GetGameObject().GetTransformAs<engine::RectTransform>()));
      return true;
    }
    return false;
  }

  // Full and nothing merges: sell the cheapest car to make room.
  CarMergeSlot* cheapest = nullptr;
  for (CarMergeSlot* slot : slots)
    if (slot->Status() == CarMergeSlotStatus::Car && (!cheapest || slot->CarLevel() < cheapest->CarLevel())) cheapest = slot;
  if (!cheapest) return false;
  Drag(Centre(*cheapest->ValidateRectTrans()), Centre(*grid.TrashCanRootRectTrans()));
  return true;
}

void GarageBot::Tap(Vector2 at) {
  gesture.push_back({{0, PointerPhase::Down, at}});
  gesture.push_back({{0, PointerPhase::Up, at}});
}

void GarageBot::Drag(Vector2 from, Vector2 to) {
  gesture.push_back({{0, PointerPhase::Down, from}});
  for (int k = 1; k <= 8; ++k) gesture.push_back({{0, PointerPhase::Move, from + (to - from) * (k / 8.0f)}});
  gesture.push_back({{0, PointerPhase::Up, to}});
}

std::string GarageBot::Summary() const {
  const game::GameDataSystem* data = game::GameDataSystem::Get();
  if (!data) return "garage bot: no player data";
  return fmt::format(
      "player level {0}, car level {1}, coins {2}, merges {3}, purchases {4}, sold {5}, gift boxes {6}, {7}, "
      "race level {8}; {9}",
      data->PlayerLevel(), data->MaxUnlockCarLevel(), data->Coins().get_str(), merges, purchases, sales, giftBoxesOpened,
      race.Totals(), data->RaceLevel(), race.Summary()) +
         fmt::format(", wheel spins {0}, airdrops {1}, guide step {2} ({3} lessons followed)", wheel.Spins(),
                     wheel.AirDropTaps(), data->GuideStep(), lessonsFollowed);
}

}  // namespace app
