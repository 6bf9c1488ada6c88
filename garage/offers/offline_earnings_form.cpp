/*
 * Shows the coins earned during an absence and pays them once, single or multiplied. OnOpen copies
 * the reward from the caller's data and clears paid; OnCollect, the advertisement's rewarded
 * callback and OnClose each check paid and set it before they hand the coins to PayCoins. That
 * shared flag decides which of them pays when several happen in turn.
 */
#include "garage/offers/offline_earnings_form.h"

#include <fmt/format.h>

#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/vehicle_economy.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "garage/offers/caller_data.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/offers/offline_earning_data.h"
#include "services/ads/ad_system.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
}

OfflineEarningsForm::~OfflineEarningsForm() = default;

void OfflineEarningsForm::Bind(framework::TemplateBinder& b) {
  b.Required("windowRoot", windowRoot);
  b.Required("closeButton", closeButton);
  b.Required("earningText", earningText);
  b.Required("watchAdEarningText", watchAdEarningText);
  b.Required("watchAdEarningMultipleText", watchAdEarningMultipleText);
  b.Required("watchAdButton", watchAdButton);
}

// Falls back to 3 without a game setting: a reward of 900 then shows as 2700 with the label X3.
int OfflineEarningsForm::Multiple() {
  const auto& setting = SettingRegistry::GameSetting();
  return setting ? setting->OfflineEarningWatchAdMultiple() : 3;
}

void OfflineEarningsForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  closeButton->OnClick().AddListener([this] { OnCollect(); });
  watchAdButton->OnClick().AddListener([this] { OnWatchAd(); });
}

void OfflineEarningsForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  const framework::UserData& callerData = CallerData(userData);
  const auto* data = framework::UserDataAs<OfflineEarningData>(callerData);
  if (!data) throw GameException("userData " + CallerDataTypeName(callerData) + " is not type OfflineEarningData");
  reward = data->reward;
  // A throw for wrong data comes before this line and leaves paid true, so OnClose does not pay an
  // amount that was not offered.
  paid = false;
  // A scale tween left from an earlier opening would go on writing the scale, so it is stopped
  // before the window drops to zero and grows again.
  tween::KillTweensOf(windowRoot);
  windowRoot->SetLocalScale(engine::Vector3(0));
  tween::DoScale(*windowRoot, 1.0f, 0.4f)->SetEase(tween::Ease::OutBack);
  earningText->SetText(BigNumberUtility::FormatBigInteger(reward));
  watchAdEarningText->SetText(BigNumberUtility::FormatBigInteger(reward * Multiple()));
  watchAdEarningMultipleText->SetText(fmt::format("X{0}", Multiple()));
  adOffer.ReportShown();
}

void OfflineEarningsForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  tween::KillTweensOf(windowRoot);
  // Closed by anything but its buttons (a race, the end of the run): the coins are still owed.
  if (!paid) {
    paid = true;
    PayCoins(reward, CoinSource::Offline);
  }
  UIFormLogic::OnClose(isShutdown, userData);
}

void OfflineEarningsForm::PayCoins(const BigInteger& coins, CoinSource source) {
  // A reward of zero can reach the form, for instance when no EarningSystem was running at the
  // time of the offer; it then closes without a payment or an animation.
  if (coins <= 0) return;
  if (auto* garage = UIUtility::GetUIForm<CarMergeMainForm>(UIFormId::CarMergeMainForm))
    garage->BurstAndGainCoinsAnimation(coins, source);
  else
    VehicleEconomy::AddCoins(coins, source);
}

void OfflineEarningsForm::OnCollect() {
  if (paid) return;
  // Set before the form closes, or OnClose could see the reward as unpaid and pay it a second
  // time.
  paid = true;
  UIUtility::CloseUIForm(UIFormId::OfflineEarningsForm);
  PayCoins(reward, CoinSource::Offline);
}

void OfflineEarningsForm::OnWatchAd() {
  AdSystem* ads = AdSystem::Get();
  if (!ads || paid) return;
  RewardedAdOffer::Outcome outcome;
  // OnCollect or OnClose may have paid before the advertisement ends, so paid is checked again
  // here. No failed handler is set: without a reward paid stays false and the single amount can
  // still be collected.
  outcome.rewarded = [this] {
    if (paid) return;
    paid = true;
    const BigInteger coins = reward * Multiple();
    UIUtility::CloseUIForm(UIFormId::OfflineEarningsForm);
    PayCoins(coins, CoinSource::Advertisement);
  };
  adOffer.Press(std::move(outcome));
}

}  // namespace game
