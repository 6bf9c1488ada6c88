/*
 * Runs the prize wheel: a spin draws and credits its prize at once, and the rest is a show played
 * by OnUpdate. Spin picks the sector, charges, credits and computes the angles; the phase then
 * goes from Turning through FadingOut, an Interstitial at times, Showing and FadingIn back to
 * Idle. lastPrize links the two halves, so it has to be set before Turning begins. The counters
 * are held from the credit until the flying icons have landed or the form closes. RefreshButtons
 * offers one way to spin at a time.
 */
#include "meta/lucky_wheel/lucky_wheel_form.h"

#include "core/ui/reward_counters.h"
#include "tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/table/lucky_wheel_coin_table.h"
#include "data/table/lucky_wheel_probability_table.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/templates/template_binder.h"
#include "services/report/report_event_system.h"
#include "services/ads/ad_system.h"
#include "services/audio/sound_sets.h"
#include "tween/ease.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
constexpr float FadeSeconds = 0.5f;
constexpr float RevealSeconds = 0.3f;
constexpr float CardHoldSeconds = 0.6f;
constexpr float BurstSeconds = 1.0f;
constexpr float BurstInterval = 0.05f;

// fmod keeps the sign of its argument, so negatives are lifted by a turn: -30 gives 330, 750 gives
// 30.
float Mod360(float v) {
  float a = std::fmod(v, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

void LuckyWheelForm::Bind(framework::TemplateBinder& b) {
  b.Required("closeButton", closeButton);
  b.Required("freeButton", freeButton);
  b.Required("watchAdButton", watchAdButton);
  b.Required("diamondButton", diamondButton);
  b.Field("diamondCostText", diamondCostText);
  b.Required("windowRoot", windowRoot);
  b.Required("wheelRoot", wheelRoot);
  b.Required("wheelRootCanvasGroup", wheelRootCanvasGroup);
  b.Required("floatingIndicatorTrans", floatingIndicatorTrans);
  b.Required("coinCountTexts", coinCountTexts);
  b.Required("diamondCountTexts", diamondCountTexts);
  b.Required("giftBoxCountText", giftBoxCountText);
  b.Field("rewardItemSectorColors", rewardItemSectorColors);
  b.Field("giftBoxAmount", giftBoxAmount);
  b.Field("diamondRewardCounts", diamondRewardCounts);
  b.Field("firstPlayRewardIndex", firstPlayRewardIndex);
  b.Field("wheelRotateTime", wheelRotateTime);
  b.Field("wheelRotateAngleSpeed", wheelRotateAngleSpeed);
  b.Field("wheelDecelerationTime", wheelDecelerationTime);
  b.Field("wheelDecelerationToStopExtraCircleCount", wheelDecelerationToStopExtraCircleCount);
  b.Field("floatingIndicatorMaxFollowAngle", floatingIndicatorMaxFollowAngle);
  b.Field("floatingIndicatorBounceBackTime", floatingIndicatorBounceBackTime);
  b.Field("floatingIndicatorStickingWithSectorDuration", floatingIndicatorStickingWithSectorDuration);
  b.Required("rewardCard", rewardCard);
  b.Required("rewardCardBg", rewardCardBg);
  b.Required("rewardIcon", rewardIcon);
  b.Required("rewardCountText", rewardCountText);
  b.Field("burstIcons", burstIcons);
  b.Field("burstTarget", burstTarget);
  b.Field("lamps", lamps);
  b.Field("lampFlickInterval", lampFlickInterval);
}

void LuckyWheelForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  closeButton->OnClick().AddListener([this] {
    if (!IsSpinning()) UIUtility::CloseUIForm(UIFormId::LuckyWheelForm);
  });
  freeButton->OnClick().AddListener([this] {
    if (IsSpinning()) return;
    const GameDataSystem* data = GameDataSystem::Get();
    if (data && data->LuckyWheelPlayedCount() == 0) Spin(false, 0);
    RefreshButtons();
  });
  diamondButton->OnClick().AddListener([this] { OnDiamondClicked(); });
  watchAdButton->OnClick().AddListener([this] { OnWatchAdClicked(); });
}

void LuckyWheelForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // OnClose can cut a spin short in any phase, leaving the card, the icons or a faded wheel as
  // they were, so all of it is reset here.
  phase = Phase::Idle;
  // wheelAngle is zeroed first so that SetWheelAngle sees no movement and starts no tick.
  wheelAngle = 0;
  SetWheelAngle(0);
  wheelAngle = 0;
  indicatorFollowing = false;
  indicatorAngle = 0;
  indicatorBounceTime = -1;
  floatingIndicatorTrans->SetLocalEulerAngles({0, 0, 0});
  wheelRootCanvasGroup->SetAlpha(1);
  wheelRoot->GetGameObject().SetActive(true);
  rewardCard->SetActive(false);
  for (auto* icon : burstIcons) icon->GetGameObject().SetActive(false);
  for (std::size_t k = 0; k < lamps.size(); ++k) lamps[k]->SetColor(k % 2 == 0 ? engine::Color(1, 0.92f, 0.4f, 1) : engine::Color(0.45f, 0.3f, 0.2f, 1));
  lampTimer = 0;
  lampPhase = false;
  if (openTween) openTween->Kill();
  windowRoot->SetLocalScale({0, 0, 0});
  openTween = tween::DoScale(*windowRoot, 1.0f, 0.4f);
  openTween->SetEase(tween::Ease::OutBack);
  RefreshButtons();
  FillPrizes();
  adOffer.ReportShown();
}

void LuckyWheelForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The prize was credited when it was drawn: a form closed mid-spin (by a race) loses nothing.
  if (openTween) openTween->Kill();
  if (pulseTween) pulseTween->Kill();
  openTween = pulseTween = nullptr;
  for (auto& t : burstTweens)
    if (t) t->Kill();
  burstTweens.clear();
  tween::KillTweensOf(&freeButton->GetTransform());
  tween::KillTweensOf(&diamondButton->GetTransform());
  ReleaseCounters();
  phase = Phase::Idle;
  UIFormLogic::OnClose(isShutdown, userData);
}

// The flag makes repeated calls harmless and keeps the form from releasing a hold it never took.
void LuckyWheelForm::ReleaseCounters() {
  if (!holdingCounters) return;
  holdingCounters = false;
  if (RewardCounters* counters = RewardCounters::Current()) counters->HoldCounters(false);
}

// Shows one of three buttons: free before the first spin, diamonds when the balance covers the
// cost, otherwise the ad. With a cost of 30, a balance of 30 shows the diamond button and 29 the
// ad. It is called repeatedly, so running loops are killed before new ones start.
void LuckyWheelForm::RefreshButtons() {
  const GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  const int cost = setting ? setting->LuckyWheelDiamondCost() : 0;
  const bool first = data && data->LuckyWheelPlayedCount() == 0;
  if (pulseTween) pulseTween->Kill();
  pulseTween = nullptr;
  freeButton->GetGameObject().SetActive(first);
  freeButton->GetTransform().SetLocalScale(engine::Vector3(1));
  if (first) pulseTween = tween::DoScale(freeButton->GetTransform(), 1.2f, 1.0f)->SetLoops(-1, tween::LoopType::Yoyo);
  const bool diamonds = !first && data && data->Diamonds() >= cost;
  diamondButton->GetGameObject().SetActive(diamonds);
  // The diamond spin nods at the player: a little twist, a pause, again.
  tween::KillTweensOf(&diamondButton->GetTransform());
  diamondButton->GetTransform().SetLocalEulerAngles({0, 0, 0});
  // No handle to this sequence is kept; SetTarget ties it to the button's transform, which is how
  // KillTweensOf finds it here and in OnClose.
  if (diamonds)
    tween::Sequence::Create()
        ->Append(tween::DoPunchRotation(diamondButton->GetTransform(), {0, 0, 10}, 1.0f, 5, 1.0f))
        ->AppendInterval(1.0f)
        ->SetLoops(-1)
        ->SetTarget(&diamondButton->GetTransform());
  watchAdButton->GetGameObject().SetActive(!first && !diamonds);
  if (diamondCostText) diamondCostText->SetText(std::to_string(cost));
}

void LuckyWheelForm::FillPrizes() {
  const GameDataSystem* data = GameDataSystem::Get();
  const int level = data ? data->MaxUnlockCarLevel() : 1;
  const LuckyWheelCoinRow* row = LuckyWheelCoinTable::Find(level);
  if (!row && !LuckyWheelCoinTable::Rows().empty()) row = &LuckyWheelCoinTable::Rows().back();
  if (row) {
    coinPrizes = {BigNumberUtility::ParseBigInteger(row->coinPrize1), BigNumberUtility::ParseBigInteger(row->coinPrize2),
                  BigNumberUtility::ParseBigInteger(row->coinPrize3)};
  } else {
    engine::Log::Error("LuckyWheelCoinTable has no rows; the wheel's coin prizes are 0");
    coinPrizes = {BigInteger(0), BigInteger(0), BigInteger(0)};
  }
  for (std::size_t k = 0; k < coinCountTexts.size() && k < coinPrizes.size(); ++k)
    coinCountTexts[k]->SetText(BigNumberUtility::FormatBigInteger(coinPrizes[k]));
  if (diamondCountTexts.size() != diamondRewardCounts.size()) {
    engine::Log::Error("钻石配置不正确");
  } else {
    for (std::size_t k = 0; k < diamondCountTexts.size(); ++k) diamondCountTexts[k]->SetText(std::to_string(diamondRewardCounts[k]));
  }
  giftBoxCountText->SetText("X" + std::to_string(giftBoxAmount));
}

void LuckyWheelForm::OnDiamondClicked() {
  if (IsSpinning()) return;
  const GameDataSystem* data = GameDataSystem::Get();
  const auto& setting = SettingRegistry::GameSetting();
  const int cost = setting ? setting->LuckyWheelDiamondCost() : 0;
  if (!data || data->Diamonds() < cost) return;
  Spin(false, cost);
  RefreshButtons();
}

void LuckyWheelForm::OnWatchAdClicked() {
  if (IsSpinning()) return;
  RewardedAdOffer::Outcome outcome;
  // The reward arrives later from the ad, when the form may be closed or another spin running, so
  // both are tested again inside the callback.
  outcome.rewarded = [this] {
    if (IsSpinning() || !UIUtility::IsUIFormOpen(UIFormId::LuckyWheelForm)) return;
    Spin(true, 0);
    RefreshButtons();
  };
  adOffer.Press(std::move(outcome));
}

// playedCount includes the spin being drawn: 1 is the first spin, which gets firstPlayRewardIndex
// instead of a draw once the table's size has been checked. Otherwise the weights for that kind of
// spin decide. On nullopt, error holds the reason.
std::optional<int> LuckyWheelForm::DrawPrizeIndex(bool adSpin, int playedCount, int firstPlayRewardIndex, std::string& error) {
  const auto& rows = LuckyWheelProbabilityTable::Rows();
  if (rows.size() != SectorCount) {
    error = fmt::format("{0} 的奖品数量 {1} 和面板数量 {2} 不吻合", "LuckyWheelProbabilityTable", rows.size(), SectorCount);
    return std::nullopt;
  }
  if (playedCount == 1) return firstPlayRewardIndex;
  float sum = 0;
  for (const auto& row : rows) sum += static_cast<float>(std::max(0, adSpin ? row.adSpinWeight : row.diamondSpinWeight));
  if (sum <= 0) {
    error = "无法找到奖品";
    return std::nullopt;
  }
  // r walks down the weights. With 10, 0, 30, 20, 20, 20 the sum is 100; r = 25 passes the first,
  // leaving 15, skips the zero and stops at index 2, as 15 <= 30.
  float r = engine::Random::Global().Range(0.0f, sum);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float w = static_cast<float>(std::max(0, adSpin ? rows[i].adSpinWeight : rows[i].diamondSpinWeight));
    // w > 0 keeps r = 0 from landing on a sector without weight.
    if (w > 0 && r <= w) return static_cast<int>(i);
    r -= w;
  }
  // Rounding can leave r a hair above the last weight: the last sector with weight takes it.
  for (std::size_t i = rows.size(); i-- > 0;)
    if ((adSpin ? rows[i].adSpinWeight : rows[i].diamondSpinWeight) > 0) return static_cast<int>(i);
  error = "无法找到奖品";
  return std::nullopt;
}

// Inverse of the stop angle computed in Spin. Sector borders lie at 30, 90, 150 and so on, and the
// indices fall as the angle grows: 200 gives a = 170, k = 2 and sector 3; 400 gives a = 10, k = 0
// and sector 5.
int LuckyWheelForm::SectorUnderPointer(float angle) {
  const float a = Mod360(angle - 30.0f);
  // The remainder also catches a tiny negative angle that Mod360 rounds up to 360 itself.
  const int k = static_cast<int>(a / 60.0f) % SectorCount;  // a in [(5-i)*60, (6-i)*60)
  return (5 - k + SectorCount) % SectorCount;
}

// Sectors 0, 2, 4 map to coin prizes 0, 1, 2, and sectors 3 and 5 to diamond counts 0 and 1. It
// needs coinPrizes filled, so Spin calls FillPrizes first.
LuckyWheelForm::Prize LuckyWheelForm::MakePrize(int index) const {
  Prize p;
  p.index = index;
  switch (index) {
    case 0:
    case 2:
    case 4:
      p.kind = PrizeKind::Coins;
      p.coins = coinPrizes[static_cast<std::size_t>(index / 2)];
      break;
    case 1: {
      p.kind = PrizeKind::GiftBoxes;
      p.count = giftBoxAmount;
      const GameDataSystem* data = GameDataSystem::Get();
      const auto& setting = SettingRegistry::GameSetting();
      const int maxLevel = data ? data->MaxUnlockCarLevel() : 1;
      p.carLevel = setting ? setting->GetAirDropRewardCarLevel(maxLevel) : 1;
      break;
    }
    case 3:
    case 5: {
      p.kind = PrizeKind::Diamonds;
      const std::size_t k = index == 3 ? 0 : 1;
      p.count = k < diamondRewardCounts.size() ? diamondRewardCounts[k] : 0;
      break;
    }
    default:
      // Reachable when the template's firstPlayRewardIndex is outside 0 to 5; Spin catches it
      // before charging.
      throw std::out_of_range(fmt::format("不支持的奖品index: {0}", index));
  }
  return p;
}

// False means no spin started and nothing was charged: one is running, there is no game data, or
// no prize could be made, in which case lastError holds the reason.
bool LuckyWheelForm::Spin(bool adSpin, int diamondCost) {
  GameDataSystem* data = GameDataSystem::Get();
  if (IsSpinning() || !data) return false;
  lastError.clear();
  // Everything that can fail is settled before anything is charged.
  std::optional<int> index = DrawPrizeIndex(adSpin, data->LuckyWheelPlayedCount() + 1, firstPlayRewardIndex, lastError);
  std::optional<Prize> prize;
  if (index) {
    try {
      // The best car level may have risen since the form opened; refilling keeps the labels and
      // the credited coins the same.
      FillPrizes();
      prize = MakePrize(*index);
    } catch (const std::exception& e) {
      lastError = e.what();
    }
  }
  if (!prize) {
    engine::Log::Error("lucky wheel spin refused, nothing charged: {0}", lastError);
    phase = Phase::Idle;
    return false;
  }
  if (diamondCost > 0) {
    data->AddDiamonds(-diamondCost);
    data->MarkLuckyWheelDrawnToday();
  }
  data->IncreaseLuckyWheelPlayedCount();
  data->MarkLuckyWheelDrawnToday();
  // The record has the prize now; the garage's counters wait for its icons to land.
  if (prize->kind != PrizeKind::GiftBoxes)
    if (RewardCounters* counters = RewardCounters::Current()) {
      // Held before Credit changes the balances, or the counters could show the prize while the
      // wheel still turns. Gift boxes touch neither balance.
      counters->HoldCounters(true);
      holdingCounters = true;
    }
  Credit(*prize);
  data->RequestSave();
  ReportIfRunning([&](ReportEventSystem& report) { report.ReportSpin(prize->index + 1); });
  lastPrize = prize;
  currentIsAdSpin = adSpin;

  // The turn: a fast in-quadratic run, then an out-exponential stop on the drawn sector.
  const float T = wheelRotateTime * wheelRotateAngleSpeed + 90.0f;
  const float A = Mod360(T);
  const float i = static_cast<float>(prize->index);
  // The random part spreads the stop over the whole 60 degrees of the sector: 180 to 240 for
  // sector 2.
  const float offset = engine::Random::Global().Range((5.0f - i) * 60.0f, (6.0f - i) * 60.0f);
  SetWheelAngle(wheelAngle);
  // Reduced by direct assignment: the picture is the same, and the indicator does not see a jump
  // of whole turns.
  wheelAngle = Mod360(wheelAngle);
  turnStart = wheelAngle;
  turnMiddle = T;
  // T - A is a whole number of turns, so the stop is 30 + offset within a turn. Example: T = 1170
  // (A = 90), a circle count of 3, sector 2 and offset 200 give 1170 + 720 + 300 + 200 = 2390,
  // which is 230 within a turn; SectorUnderPointer takes off 30, finds k = 3 and returns 2.
  turnEnd = T + static_cast<float>(wheelDecelerationToStopExtraCircleCount - 1) * 360.0f + (360.0f - A + 30.0f) + offset;
  phase = Phase::Turning;
  phaseTime = 0;
  return true;
}

void LuckyWheelForm::Credit(const Prize& prize) {
  GameDataSystem* data = GameDataSystem::Get();
  switch (prize.kind) {
    case PrizeKind::Coins:
      data->AddCoins(prize.coins, CoinSource::Wheel);
      break;
    case PrizeKind::Diamonds:
      data->AddDiamonds(prize.count);
      break;
    case PrizeKind::GiftBoxes:
      // The cars wait in the queue; the garage drops them into free slots one by one.
      for (int k = 0; k < prize.count; ++k) data->AddExtraCar(prize.carLevel);
      break;
  }
}

// Moves the wheel and lets it push the indicator. v is not wrapped during a turn, so v - previous
// is the real step; only the border test uses angles within one turn.
void LuckyWheelForm::SetWheelAngle(float v) {
  const float previous = wheelAngle;
  wheelAngle = v;
  wheelRoot->SetLocalEulerAngles({0, 0, -v});
  const float a = Mod360(v), b = Mod360(previous);
  // A border is crossed when the 60 degree band changes: 80 to 95 goes from band 0 to 1 and ticks.
  // From 350 to 5 the band drops from 5 to -1 with no border between, so the first test excludes
  // the wrap.
  if (!(a <= 30 && b >= 330) && std::floor((a - 30) / 60) != std::floor((b - 30) / 60)) {
    indicatorFollowing = true;
    indicatorFollowTime = 0;
    indicatorBounceTime = -1;
    // OutBack overshoots, so a bounce cut off here may have left the angle below zero.
    indicatorAngle = std::max(indicatorAngle, 0.0f);
    SoundSets::PlayMainSound(GarageSound::WheelTick);
  }
  if (indicatorFollowing) {
    const float sum = indicatorAngle + (v - previous);
    indicatorAngle = std::min(sum, floatingIndicatorMaxFollowAngle);
    // At the limit the indicator lets go: from 30 with a limit of 40, a step of 15 is cut to 40
    // and the bounce starts.
    if (sum >= floatingIndicatorMaxFollowAngle) {
      indicatorFollowing = false;
      indicatorBounceFrom = indicatorAngle;
      indicatorBounceTime = 0;
    }
    floatingIndicatorTrans->SetLocalEulerAngles({0, 0, indicatorAngle});
  }
}

void LuckyWheelForm::UpdateIndicator(float dt) {
  if (indicatorFollowing) {
    indicatorFollowTime += dt;
    // A slow wheel may not push it to the limit for a long while, so time also ends the contact.
    if (indicatorFollowTime >= floatingIndicatorStickingWithSectorDuration) {
      indicatorFollowing = false;
      indicatorBounceFrom = indicatorAngle;
      indicatorBounceTime = 0;
    }
  }
  if (indicatorBounceTime >= 0) {
    indicatorBounceTime += dt;
    const float t = std::min(1.0f, indicatorBounceTime / std::max(0.01f, floatingIndicatorBounceBackTime));
    indicatorAngle = indicatorBounceFrom * (1.0f - tween::Evaluate(tween::Ease::OutBack, t));
    floatingIndicatorTrans->SetLocalEulerAngles({0, 0, indicatorAngle});
    if (t >= 1) {
      indicatorBounceTime = -1;
      indicatorAngle = 0;
      floatingIndicatorTrans->SetLocalEulerAngles({0, 0, 0});
    }
  }
}

void LuckyWheelForm::UpdateTurn(float dt) {
  phaseTime += dt;
  // With a wheelRotateTime of 0 this is false from the start, so the division never sees a zero.
  if (phaseTime < wheelRotateTime) {
    const float t = tween::Evaluate(tween::Ease::InQuad, phaseTime / wheelRotateTime);
    SetWheelAngle(turnStart + (turnMiddle - turnStart) * t);
    return;
  }
  // Time beyond the run carries over into the stop, so a long frame loses nothing; t is capped at
  // 1 and cannot run past turnEnd.
  const float late = phaseTime - wheelRotateTime;
  const float t = std::min(1.0f, late / std::max(0.01f, wheelDecelerationTime));
  SetWheelAngle(turnMiddle + (turnEnd - turnMiddle) * tween::Evaluate(tween::Ease::OutExpo, t));
  if (t >= 1) {
    phase = Phase::FadingOut;
    phaseTime = 0;
    const std::size_t i = static_cast<std::size_t>(lastPrize->index);
    rewardCardBg->SetColor(i < rewardItemSectorColors.size() ? rewardItemSectorColors[i] : engine::Color(1));
  }
}

void LuckyWheelForm::BeginShowing() {
  phase = Phase::Showing;
  phaseTime = 0;
  const Prize& p = *lastPrize;
  SoundSets::PlayMainSound(GarageSound::WheelPrize);
  rewardCard->SetActive(true);
  rewardCard->GetTransform().SetLocalScale(engine::Vector3(0));
  tween::DoScale(rewardCard->GetTransform(), 1.0f, RevealSeconds)->SetEase(tween::Ease::OutBack);
  rewardCountText->SetText(p.kind == PrizeKind::Coins ? BigNumberUtility::FormatBigInteger(p.coins)
                                                      : (p.kind == PrizeKind::GiftBoxes ? "X" : "") + std::to_string(p.count));
  // The icon and the flying icons take the look of the prize's sector icon.
  if (p.index >= 0) {
    // The sprite is found by the template's object names; if one does not match, the icons keep
    // the sprite they had.
    const std::string path = "Window/Wheel/Sector" + std::to_string(p.index) + "/Icon";
    if (auto* t = GetGameObject().GetTransform().Find(path))
      if (auto* img = t->GetGameObject().GetComponent<engine::Image>()) {
        rewardIcon->SetSprite(img->GetSprite());
        for (auto* icon : burstIcons)
          if (auto* bi = icon->GetGameObject().GetComponent<engine::Image>()) bi->SetSprite(img->GetSprite());
      }
  }
}

void LuckyWheelForm::UpdateShowing(float dt) {
  const float before = phaseTime;
  phaseTime += dt;
  const float burstAt = RevealSeconds + CardHoldSeconds;
  // True only in the frame that crosses 0.3 + 0.6 = 0.9 seconds, so the burst starts once.
  if (before < burstAt && phaseTime >= burstAt) {
    tween::DoScale(rewardCard->GetTransform(), 0.0f, FadeSeconds);
    if (lastPrize->kind != PrizeKind::GiftBoxes) SoundSets::PlayCommonSound(CommonSound::Coins);
    // The prize's icons fly from the card towards the player's counters.
    const engine::Vector3 from = rewardIcon->GetTransform().Position();
    // Used for gift boxes or when there are no counters: burstTarget, else 600 above the icon.
    engine::Vector3 to = burstTarget ? burstTarget->Position() : from + engine::Vector3(0, 600, 0);
    if (const RewardCounters* counters = RewardCounters::Current(); counters && lastPrize->kind != PrizeKind::GiftBoxes)
      to = lastPrize->kind == PrizeKind::Coins ? counters->CoinCounterPosition() : counters->DiamondCounterPosition();
    burstTweens.clear();
    for (std::size_t k = 0; k < burstIcons.size(); ++k) {
      engine::RectTransform& icon = *burstIcons[k];
      icon.GetGameObject().SetActive(true);
      const float spread = engine::Random::Global().Range(-120.0f, 120.0f);
      icon.SetPosition(from + engine::Vector3(spread, engine::Random::Global().Range(-60.0f, 60.0f), 0));
      auto tw = tween::DoMove(icon, to, BurstSeconds);
      tw->SetEase(tween::Ease::InQuad)->SetDelay(BurstInterval * static_cast<float>(k));
      engine::GameObject* go = &icon.GetGameObject();
      tw->OnComplete([go] { go->SetActive(false); });
      burstTweens.push_back(tw);
    }
  }
  // Icon k leaves 0.05 * k seconds late, so with ten icons the end is 0.9 + 1.0 + 0.5 = 2.4
  // seconds, just after the last one lands at 2.35.
  const float end = burstAt + BurstSeconds + BurstInterval * static_cast<float>(burstIcons.size());
  if (phaseTime >= end) {
    // The icons have landed: the counters may now show the balance credited in Spin.
    ReleaseCounters();
    for (auto* icon : burstIcons) icon->GetGameObject().SetActive(false);
    rewardCard->SetActive(false);
    phase = Phase::FadingIn;
    phaseTime = 0;
  }
}

void LuckyWheelForm::UpdateLamps(float dt) {
  // An interval of zero or less would never leave the loop below.
  if (lamps.empty() || lampFlickInterval <= 0) return;
  lampTimer += dt;
  // A long frame flips more than once and keeps the rest: 1.2 seconds at an interval of 0.5 make
  // two flips and leave 0.2.
  while (lampTimer >= lampFlickInterval) {
    lampTimer -= lampFlickInterval;
    lampPhase = !lampPhase;
    for (std::size_t k = 0; k < lamps.size(); ++k) {
      const bool on = (k % 2 == 0) != lampPhase;
      lamps[k]->SetColor(on ? engine::Color(1, 0.92f, 0.4f, 1) : engine::Color(0.45f, 0.3f, 0.2f, 1));
    }
  }
}

void LuckyWheelForm::OnUpdate(float elapsed, float realElapsed) {
  UIFormLogic::OnUpdate(elapsed, realElapsed);
  UpdateLamps(elapsed);
  UpdateIndicator(elapsed);
  switch (phase) {
    case Phase::Idle:
      break;
    case Phase::Turning:
      UpdateTurn(elapsed);
      break;
    case Phase::FadingOut: {
      phaseTime += elapsed;
      wheelRootCanvasGroup->SetAlpha(std::max(0.0f, 1.0f - phaseTime / FadeSeconds));
      if (phaseTime < FadeSeconds) break;
      phaseTime = 0;
      phase = Phase::Showing;
      // Every few paid spins (the first, free one aside) an interstitial comes first.
      const GameDataSystem* data = GameDataSystem::Get();
      const auto& setting = SettingRegistry::GameSetting();
      if (data && data->LuckyWheelPlayedCount() > 1 && !currentIsAdSpin) {
        ++paidSpinsSinceInterstitial;
        // With a setting of 2 the third such spin qualifies. The counter restarts even if no ad
        // can be shown, and neither opening nor closing the form resets it.
        if (setting && paidSpinsSinceInterstitial > setting->LuckyWheelNotShowAdPlayIntervalCount()) {
          paidSpinsSinceInterstitial = 0;
          AdSystem* ads = AdSystem::Get();
          if (ads && ads->CanShowInterstitial()) {
            // Phase and flag are set before the call, so a callback that comes at once is not
            // overwritten. It only raises the flag; a later OnUpdate shows the card.
            phase = Phase::Interstitial;
            interstitialDone = false;
            ads->ShowInterstitial([this] { interstitialDone = true; });
            break;
          }
        }
      }
      BeginShowing();
      break;
    }
    case Phase::Interstitial:
      if (interstitialDone) BeginShowing();
      break;
    case Phase::Showing:
      UpdateShowing(elapsed);
      break;
    case Phase::FadingIn:
      phaseTime += elapsed;
      wheelRootCanvasGroup->SetAlpha(std::min(1.0f, phaseTime / FadeSeconds));
      if (phaseTime >= FadeSeconds) {
        phase = Phase::Idle;
        RefreshButtons();
      }
      break;
  }
}

}  // namespace game
