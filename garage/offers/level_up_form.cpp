/*
 * Shows the level just reached with its table reward and pays that reward once. OnOpen reads the
 * amounts and clears paid; the close button leads to PayRewards with factor 1, sometimes after an
 * interstitial, and a rewarded advertisement leads to it with WatchAdFactor. OnClose pays the
 * single reward when neither has done so. These ways share the paid flag, while waiting holds both
 * buttons back as long as an advertisement is on its way.
 */
#include "garage/offers/level_up_form.h"

#include <fmt/format.h>

#include "core/game_exception.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/table/level_table.h"
#include "data/vehicle_economy.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "garage/offers/caller_data.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/offers/level_up_data.h"
#include "services/ads/ad_system.h"
#include "services/ads/reward_ad_button_interact_updater.h"
#include "services/audio/sound_sets.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
// From this level on an interstitial may come before the reward.
constexpr int FirstLevelWithInterstitial = 3;
}  // namespace

// Tokens taken from lifetime stop being alive here, so a tween or interstitial callback that
// arrives later returns before it touches the destroyed form.
LevelUpForm::~LevelUpForm() { lifetime.End(); }

void LevelUpForm::Bind(framework::TemplateBinder& b) {
  b.Required("windowRoot", windowRoot);
  b.Required("closeButton", closeButton);
  b.Required("levelText", levelText);
  b.Required("coinEarningCountText", coinEarningCountText);
  b.Required("diamondEarningCountText", diamondEarningCountText);
  b.Required("watchAdButton", watchAdButton);
  b.Required("adButtonInteractUpdater", adButtonInteractUpdater);
  b.Required("watchAdCoinEarningCountText", watchAdCoinEarningCountText);
  b.Required("watchAdDiamondEarningCountText", watchAdDiamondEarningCountText);
  b.Field("particles", particles);
}

void LevelUpForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  closeButton->OnClick().AddListener([this] { OnCloseButton(); });
  watchAdButton->OnClick().AddListener([this] { OnWatchAd(); });
}

void LevelUpForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  adOffer.ReportShown();
  const auto* data = framework::UserDataAs<LevelUpData>(CallerData(userData));
  if (!data) throw GameException("LevelUpForm 打开参数不正确");
  level = data->level;
  levelText->SetText(std::to_string(level));
  const LevelRow* row = LevelTable::Find(level);
  if (!row) throw GameException(fmt::format("{0} no key: {1}", "LevelTable", level));
  coinReward = BigNumberUtility::ParseBigInteger(row->coinReward);
  diamondReward = row->diamondReward;
  // Cleared after the row is found: paid is true before the first open and again after a close, so
  // when a throw above stops the opening, OnClose finds nothing to pay.
  paid = false;
  waiting = false;
  coinEarningCountText->SetText(BigNumberUtility::FormatBigInteger(coinReward));
  diamondEarningCountText->SetText(BigNumberUtility::FormatInt(diamondReward));
  // The same factor PayRewards gets after the advertisement, so the text and the payment agree:
  // 500 coins and 10 diamonds read as 1500 and 30.
  watchAdCoinEarningCountText->SetText(BigNumberUtility::FormatBigInteger(coinReward * WatchAdFactor));
  watchAdDiamondEarningCountText->SetText(BigNumberUtility::FormatInt(diamondReward * WatchAdFactor));
  tween::KillTweensOf(windowRoot);
  windowRoot->SetLocalScale(engine::Vector3(0));
  const engine::LifetimeToken weak = lifetime.Token();
  tween::DoScale(*windowRoot, 1.0f, 0.3f)->SetEase(tween::Ease::OutBack)->OnComplete([this, weak] {
    if (!weak.Alive()) return;
    for (engine::ParticleSystem* fx : particles)
      if (fx) fx->Play(true);
  });
  SetAdUpdaterEnabled(true);
  SoundSets::PlayMainSound(GarageSound::Notice);
}

void LevelUpForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  tween::KillTweensOf(windowRoot);
  tween::KillTweensOf(&watchAdButton->GetTransform());
  for (engine::ParticleSystem* fx : particles)
    if (fx) fx->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  // Closed by a race or the end of the run: the reward the notice showed is still the player's.
  if (!paid) {
    paid = true;
    VehicleEconomy::AddCoins(coinReward, CoinSource::Reward);
    if (diamondReward > 0) VehicleEconomy::AddDiamonds(diamondReward);
  }
  UIFormLogic::OnClose(isShutdown, userData);
}

// Puts the particles one step above the form's canvas: a canvas order of 200 gives 201, and
// without a canvas they get 1.
void LevelUpForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  const int depth = CachedCanvas() ? CachedCanvas()->SortingOrder() : 0;
  for (engine::ParticleSystem* fx : particles)
    if (fx) fx->sortingOrder = depth + 1;
}

void LevelUpForm::SetAdUpdaterEnabled(bool enabled) {
  if (adButtonInteractUpdater) adButtonInteractUpdater->SetEnabled(enabled);
}

void LevelUpForm::PayRewards(int factor) {
  if (paid) return;
  // Set before CloseUIForm because OnClose pays whatever is still unpaid; the other order could
  // credit the single reward on top of this one.
  paid = true;
  const BigInteger coins = coinReward * factor;
  const int diamonds = diamondReward * factor;
  const CoinSource source = factor > 1 ? CoinSource::Advertisement : CoinSource::Reward;
  UIUtility::CloseUIForm(UIFormId::LevelUpForm);
  if (auto* garage = UIUtility::GetUIForm<CarMergeMainForm>(UIFormId::CarMergeMainForm)) {
    garage->BurstAndGainCoinsAnimation(coins, source);
    if (diamonds > 0) garage->BurstAndGainDiamondAnimation(diamonds);
  } else {
    VehicleEconomy::AddCoins(coins, source);
    if (diamonds > 0) VehicleEconomy::AddDiamonds(diamonds);
  }
}

// Levels below 3 pay at once. From level 3 an interstitial comes first if one can be shown, and
// the payment waits for its callback; if OnClose pays meanwhile, PayRewards finds paid set and
// does nothing.
void LevelUpForm::OnCloseButton() {
  if (paid || waiting) return;
  AdSystem* ads = AdSystem::Get();
  if (level >= FirstLevelWithInterstitial && ads && ads->CanShowInterstitial()) {
    waiting = true;
    const engine::LifetimeToken weak = lifetime.Token();
    ads->ShowInterstitial([this, weak] {
      if (!weak.Alive()) return;
      waiting = false;
      PayRewards(1);
    });
    return;
  }
  PayRewards(1);
}

void LevelUpForm::OnWatchAd() {
  if (paid || waiting) return;
  adOffer.ReportPressed();
  // The press is reported even when no advertisement is ready; the return comes before waiting is
  // set, so the close button still works.
  if (!RewardedAdOffer::Ready()) return;
  SetAdUpdaterEnabled(false);
  waiting = true;
  RewardedAdOffer::Outcome outcome;
  outcome.rewarded = [this] {
    waiting = false;
    PayRewards(WatchAdFactor);
  };
  // paid stays false, so after a failed advertisement the single reward can still be taken with
  // the close button or by OnClose.
  outcome.failed = [this] {
    waiting = false;
    SetAdUpdaterEnabled(true);
  };
  adOffer.Show(std::move(outcome));
}

}  // namespace game
