/*
 * Checks the open forms in a fixed order and answers with at most one screen point, the centre of
 * the control to press. The first form found decides, so anything behind it waits for a later
 * call. Nothing is remembered here: with a share, the choice for each opening is kept in AdShare
 * under the form's serial number, so repeated looks at one form agree. GarageBot turns the point
 * into a tap and lets some frames pass before it asks again.
 */
#include "app/bot/offer_bot.h"

#include "app/bot/ad_share.h"

#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_form_logic.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/offers/car_unlocked_form.h"
#include "garage/offers/free_diamond_reward_panel.h"
#include "garage/offers/free_diamond_system.h"
#include "garage/offers/level_up_form.h"
#include "garage/offers/offline_earnings_form.h"
#include "services/ads/ad_system.h"

namespace app {
namespace {
engine::Vector2 Centre(const engine::Transform& t) {
  // A transform that is no RectTransform gives the point (0, 0), which callers still treat as a
  // tap.
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
  return rect ? engine::RectTransformUtility::GetScreenRect(*rect).Center() : engine::Vector2{};
}
engine::Vector2 Centre(const engine::Button& button) { return Centre(button.GetGameObject().GetTransform()); }

bool AdReady() {
  game::AdSystem* ads = game::AdSystem::Get();
  return ads && ads->IsRewardedVideoReady() && !ads->IsShowing();
}

// Whether to take the offer on this form through its advertisement; each opening is one offer.
bool WatchOffer(AdShare* share, const framework::UIFormLogic& offer) {
  const bool ready = AdReady();
  if (!share) return ready;
  // The share is asked even with no video ready, so the offer is counted and decided on first
  // sight. At 50 % the first offer is declined (0 < 0 fails) and the second watched (0 < 100).
  return share->Watch(offer.Form() ? offer.Form()->SerialId() : 0, ready) && ready;
}
}  // namespace

std::optional<engine::Vector2> OfferBot::NextTap(AdShare* share) {
  using game::UIFormId;
  using game::UIUtility;
  // Comes before the forms, so none of their buttons is pressed while an advertisement is showing.
  if (game::AdSystem* ads = game::AdSystem::Get(); ads && ads->IsShowing()) return std::nullopt;
  if (auto* levelUp = UIUtility::GetUIForm<game::LevelUpForm>(UIFormId::LevelUpForm)) {
    // Interactable is tested first: a disabled button never reaches the share and uses up no
    // offer.
    if (levelUp->WatchAdButton()->IsInteractable() && WatchOffer(share, *levelUp)) return Centre(*levelUp->WatchAdButton());
    return Centre(*levelUp->CloseButton());
  }
  if (auto* offline = UIUtility::GetUIForm<game::OfflineEarningsForm>(UIFormId::OfflineEarningsForm))
    return Centre(WatchOffer(share, *offline) ? *offline->WatchAdButton() : *offline->CloseButton());
  if (auto* unlocked = UIUtility::GetUIForm<game::CarUnlockedForm>(UIFormId::CarUnlockedForm))
    return Centre(*unlocked->SelectButton());
  if (auto* rating = UIUtility::GetUIForm(UIFormId::AppEvaluationForm)) {
    if (engine::Transform* cancel = rating->GetGameObject().GetTransform().Find("Window/Cancel")) return Centre(*cancel);
    return std::nullopt;
  }
  auto* garage = UIUtility::GetUIForm<game::CarMergeMainForm>(UIFormId::CarMergeMainForm);
  game::FreeDiamondSystem* diamonds = game::FreeDiamondSystem::Get();
  if (garage && diamonds && diamonds->Enabled() && diamonds->RemainingTime() <= 0) {
    auto* panel = garage->GetGameObject().GetComponentInChildren<game::FreeDiamondRewardPanel>(true);
    if (panel && panel->GetGameObject().ActiveInHierarchy()) return Centre(panel->GetGameObject().GetTransform());
  }
  return std::nullopt;
}

}  // namespace app
