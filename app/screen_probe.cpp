/*
 * Builds one JSON snapshot of the game on each call to Describe, reading forms and systems as they
 * stand and storing nothing of its own between calls. Garage and Lesson build the two nested
 * parts, and Describe adds the rest from the open forms, the player data and OfferBot. Every
 * top-level key is written on each call, with null where its form, system or button is not
 * available, so a reader never has to test for a missing key. Buttons go through ButtonCentre,
 * which withholds those that would not answer a press.
 */
#include "app/screen_probe.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "app/bot/offer_bot.h"
#include "core/procedures/garage_procedure_base.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/app/screen.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/merge/car_merge_slot.h"
#include "garage/merge/merge_controller.h"
#include "garage/offers/offline_earning_system.h"
#include "garage/offers/offline_earnings_form.h"
#include "garage/rewards/earning_system.h"
#include "meta/guide/control_guide.h"
#include "meta/guide/guide_form.h"
#include "meta/guide/merge_car_guide.h"
#include "meta/guide/quick_purchase_car_guide.h"
#include "meta/guide/to_race_guide.h"
#include "race/hud/control_form.h"
#include "race/hud/match_evaluation_form.h"

namespace app {
namespace {
using nlohmann::json;

json Point(engine::Vector2 p) { return json::array({p.x, p.y}); }

json Centre(const engine::RectTransform& rect) { return Point(engine::RectTransformUtility::GetScreenRect(rect).Center()); }

// A button a finger can press now: shown, interactable and not scaled away by an animation.
json ButtonCentre(const engine::Button* button) {
  if (!button) return nullptr;
  const engine::GameObject& object = button->GetGameObject();
  // Only the x scale is tested: a button popping in at 0.5 gives null, and one at 0.995 already
  // gives its centre. The margin allows for a scale that rests just short of 1.
  if (!object.ActiveInHierarchy() || !button->IsInteractable() || object.GetTransform().LocalScale().x < 0.99f)
    return nullptr;
  return Centre(*object.GetTransformAs<engine::RectTransform>());
}

const char* StatusName(game::CarMergeSlotStatus status) {
  switch (status) {
    case game::CarMergeSlotStatus::Empty: return "empty";
    case game::CarMergeSlotStatus::Car: return "car";
    case game::CarMergeSlotStatus::Merging: return "merging";
    case game::CarMergeSlotStatus::GiftBox: return "gift";
  }
  // Reached only by a value outside the statuses named above. The switch has no default, so a
  // compiler that checks enum coverage can point out a newly added status.
  return "?";
}

json Garage() {
  auto* form = game::UIUtility::GetUIForm<game::CarMergeMainForm>(game::UIFormId::CarMergeMainForm);
  // The controller is tested as well as the form, because the next line dereferences it.
  if (!form || !form->MergeController()) return nullptr;
  game::MergeController& grid = *form->MergeController();
  // Starts as an explicit array, so a grid without slots gives [] and not null.
  json slots = json::array();
  // Entries keep the order of AllSlots. CarLevel is asked only of a slot in the car state: a level
  // 5 car gives 5, while an empty, merging or gift slot gives 0.
  for (game::CarMergeSlot* slot : grid.AllSlots())
    slots.push_back({{"status", StatusName(slot->Status())},
                     {"level", slot->Status() == game::CarMergeSlotStatus::Car ? slot->CarLevel() : 0},
                     {"at", Centre(*slot->ValidateRectTrans())}});
  json garage = {{"slots", slots}, {"merging", grid.ThereIsSlotIsMerging()}};
  // Only the full garage has a race behind its button; the garage-only start has none.
  garage["race"] = game::GarageProcedureBase::Current() ? ButtonCentre(form->RaceButton()) : json(nullptr);
  // Two things can be absent: the quick-buy widget, which is tested here, and the button inside
  // it, which ButtonCentre tests.
  garage["quickBuy"] = form->QuickBuyButton() ? ButtonCentre(form->QuickBuyButton()->Button()) : json(nullptr);
  return garage;
}
// The tutorial's lesson on the screen: while one shows, only what its hand points at answers.
json Lesson() {
  auto* guide = game::UIUtility::GetUIForm<game::GuideForm>(game::UIFormId::GuideForm);
  if (!guide || !guide->IsLessonShowing()) return nullptr;
  // This kind stands when a lesson shows but no branch below matches, for instance a merge guide
  // that is showing while one of its slots is null.
  json lesson = {{"kind", "settling"}};
  const game::MergeCarGuide* merge = guide->GetMergeCarGuide();
  const game::QuickPurchaseCarGuide* quickBuy = guide->GetQuickPurchaseGuide();
  const game::ToRaceGuide* race = guide->GetToRaceGuide();
  const game::ControlGuide* steer = guide->GetControlGuide();
  // The first match wins, so a merge lesson is reported ahead of the others. Slots and targets are
  // tested here because Centre takes a reference.
  if (merge && merge->IsShowing() && merge->FromSlot() && merge->ToSlot()) {
    lesson = {{"kind", "drag"}, {"from", Centre(*merge->FromSlot())}, {"to", Centre(*merge->ToSlot())}};
  } else if (quickBuy && quickBuy->IsShowing() && quickBuy->Target()) {
    lesson = {{"kind", "tap"}, {"at", Centre(*quickBuy->Target())}};
  } else if (race && race->IsShowing() && race->Target()) {
    lesson = {{"kind", "tap"}, {"at", Centre(*race->Target())}};
  } else if (steer && steer->IsShowing()) {
    // The steering lesson hears a drag from its first frame, before its hand comes.
    lesson = {{"kind", "steer"}};
  }
  return lesson;
}
}  // namespace

std::string ScreenProbe::Describe() {
  json out;
  out["screen"] = json::array({engine::Screen::Width(), engine::Screen::Height()});
  out["frame"] = engine::Time::FrameCount();
  // Coins go out as decimal text, since a JavaScript reader would round a JSON number above 2^53.
  if (const game::GameDataSystem* data = game::GameDataSystem::Get())
    out["player"] = {{"level", data->PlayerLevel()},
                     {"maxCarLevel", data->MaxUnlockCarLevel()},
                     {"raceLevel", data->RaceLevel()},
                     {"coins", data->Coins().get_str()},
                     {"saves", data->CanSave()},
                     {"slots", data->GetSlotCarLevels()},
                     {"waitingCars", data->ExtraCarLevels()}};
  else
    out["player"] = nullptr;
  out["garage"] = Garage();
  out["lesson"] = Lesson();
  // The welcome-back offer: its reward, and what one second away pays, to tell the absence by.
  out["welcomeBack"] = nullptr;
  if (auto* back = game::UIUtility::GetUIForm<game::OfflineEarningsForm>(game::UIFormId::OfflineEarningsForm)) {
    const game::EarningSystem* earning = game::EarningSystem::Get();
    // Zero when there is no earning system, so a reader that divides the reward by perSecond has
    // to check for "0" first.
    const game::BigInteger perSecond =
        earning ? earning->EarningPerInterval() / game::OfflineEarningSystem::OfflineSecondsDivisor : game::BigInteger(0);
    out["welcomeBack"] = {{"reward", back->Reward().get_str()}, {"perSecond", perSecond.get_str()}};
  }
  std::optional<engine::Vector2> offer = OfferBot::NextTap();
  out["offer"] = offer ? Point(*offer) : json(nullptr);
  out["racing"] = game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::RaceMatchForm);
  // The loading screen covers whatever opens beneath it.
  out["loading"] = game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LoadingForm);
  out["steer"] = nullptr;
  if (auto* control = game::UIUtility::GetUIForm<game::ControlForm>(game::UIFormId::ControlForm)) {
    // A steering drag needs room to move, so the whole rectangle goes out instead of a centre.
    const engine::Rect area = engine::RectTransformUtility::GetScreenRect(*control->TouchArea());
    out["steer"] = json::array({area.x, area.y, area.width, area.height});
  }
  out["collect"] = nullptr;
  // While the results are still presenting, collect stays null even if the button itself could be
  // pressed.
  if (auto* results = game::UIUtility::GetUIForm<game::MatchEvaluationForm>(game::UIFormId::MatchEvaluationForm))
    if (!results->IsPresenting()) out["collect"] = ButtonCentre(results->CollectButton());
  return out.dump();
}

}  // namespace app
