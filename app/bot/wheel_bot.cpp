/*
 * Plans at most one tap per call for the lucky wheel or an airdrop box and appends it to the
 * caller's gesture, which GarageBot plays out frame by frame. An open wheel comes first, then a
 * box in sight, then the button that opens the wheel. The result true does not promise a tap: with
 * an empty gesture it only holds the garage back. The visit flag and the drop count live across
 * calls, so a visit gets one spin and a box one decision.
 */
#include "app/bot/wheel_bot.h"

#include "app/bot/ad_share.h"

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/forms/right_top_buttons.h"
#include "garage/offers/air_drop_gift_box_form.h"
#include "services/ads/ad_system.h"
#include "meta/lucky_wheel/lucky_wheel_form.h"

namespace app {
namespace {
void TapOn(engine::GameObject& object, WheelBot::Gesture& gesture) {
  const engine::Vector2 at =
      engine::RectTransformUtility::GetScreenRect(*object.GetTransformAs<engine::RectTransform>()).Center();
  // Down and Up are separate entries because the caller sends one entry per frame.
  gesture.push_back({{0, engine::PointerPhase::Down, at}});
  gesture.push_back({{0, engine::PointerPhase::Up, at}});
}
}  // namespace

bool WheelBot::Plan(game::CarMergeMainForm& garage, Gesture& gesture, AdShare* adShare) {
  const game::GameDataSystem* data = game::GameDataSystem::Get();
  if (!data) return false;
  if (game::UIUtility::IsUIFormOpenOrOpening(game::UIFormId::LuckyWheelForm)) {
    auto* wheel = game::UIUtility::GetUIForm<game::LuckyWheelForm>(game::UIFormId::LuckyWheelForm);
    // Still opening or spinning: wait without a tap.
    if (!wheel || !game::UIUtility::IsUIFormOpen(game::UIFormId::LuckyWheelForm) || wheel->IsSpinning()) return true;
    engine::Transform* root = &wheel->GetGameObject().GetTransform();
    engine::Transform* free = root->Find("Window/FreeButton");
    // After the spin the flag sends later looks on to the close button, even if the free button is
    // still there.
    if (!spunThisVisit && free && free->GetGameObject().ActiveInHierarchy()) {
      TapOn(free->GetGameObject(), gesture);
      spunThisVisit = true;
      ++spins;
      return true;
    }
    if (engine::Transform* close = root->Find("Window/CloseButton")) TapOn(close->GetGameObject(), gesture);
    return true;
  }
  // Reached only when the wheel is neither open nor opening, so the next visit may spin again.
  spunThisVisit = false;
  // A drifting gift box is worth a video while one is ready.
  auto* drop = game::UIUtility::GetUIForm<game::AirDropGiftBoxForm>(game::UIFormId::AirDropGiftBoxForm);
  game::AdSystem* ads = game::AdSystem::Get();
  const bool dropShowing = drop && drop->IsParachuteShowing();
  // Counts only the change from hidden to showing, so a box seen over many calls keeps one key: -1
  // for the first, -2 for the second.
  if (dropShowing && !dropInSight) ++dropsSeen;
  dropInSight = dropShowing;
  // Airdrop offers are told apart from the forms' serial numbers by their sign.
  const bool wanted = dropShowing && (!adShare || adShare->Watch(-dropsSeen, true));
  if (wanted && !drop->IsHeld() && ads && ads->IsRewardedVideoReady() && !ads->IsShowing()) {
    TapOn(drop->Box()->GetGameObject(), gesture);
    ++airDropTaps;
    return true;
  }
  if (data->LuckyWheelPlayedCount() != 0) return false;
  auto* side = garage.GetGameObject().GetComponentInChildren<game::RightTopButtons>(true);
  if (!side || !side->LuckyWheelButton() || !side->LuckyWheelButton()->GetGameObject().ActiveInHierarchy()) return false;
  TapOn(side->LuckyWheelButton()->GetGameObject(), gesture);
  return true;
}

}  // namespace app
