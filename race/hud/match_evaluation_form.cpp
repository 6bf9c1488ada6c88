/*
 * Runs the race results screen as two scheduler tasks. OnOpen takes the caller's data and the race
 * reward, then spawns Present, which slides in the panels, lists the ranking and finally reveals
 * the collect button. Collect and CollectByAd settle the coins first and then spawn FlyCoins,
 * which is only the show: it animates icons from a pool, refreshes the counter and reports the
 * amount through onCollected. Both tasks use the form's members while suspended, so OnClose and
 * the destructor cancel them.
 */
#include "race/hud/match_evaluation_form.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/assets/asset_path.h"
#include "core/game_exception.h"
#include "core/settings/game_setting.h"
#include "core/settings/region_flag_sprite_name_set.h"
#include "core/settings/setting_registry.h"
#include "core/ui/open_ui_data.h"
#include "core/ui/ui_utility.h"
#include "data/big_number/big_number_utility.h"
#include "data/game_data_system.h"
#include "data/vehicle_economy.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/math/rotation.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/framework.h"
#include "framework/task/task.h"
#include "framework/task/tween_awaiter.h"
#include "framework/templates/template_asset.h"
#include "framework/templates/template_binder.h"
#include "race/hud/race_standings.h"
#include "race/hud/rank_entry.h"
#include "race/hud/text_fit.h"
#include "race/hud/world_progress.h"
#include "race/rewards/race_reward_system.h"
#include "services/ads/ad_system.h"
#include "services/ads/reward_ad_button_interact_updater.h"
#include "services/audio/sound_sets.h"
#include "services/vibration/vibration_system.h"
#include "tween/path_tween.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"
#include "tween/ui_shortcuts.h"

namespace game {
namespace {

// Without settings the multiple is 1, and CollectByAd then adds nothing beyond the plain reward.
int AdMultiple() {
  const auto& setting = SettingRegistry::GameSetting();
  return setting ? setting->RaceCompleteWatchAdCoinMultiple() : 1;
}

std::string PlayerCoins() {
  GameDataSystem* data = GameDataSystem::Get();
  return BigNumberUtility::FormatBigInteger(data ? data->Coins() : BigInteger(0));
}
}  // namespace

// OnClose empties both handles, so this matters for a form destroyed without being closed: a
// suspended task would resume on a dead object.
MatchEvaluationForm::~MatchEvaluationForm() {
  auto& scheduler = framework::TaskScheduler::Get();
  if (presentation.Valid()) scheduler.Cancel(presentation);
  if (coinFlight.Valid()) scheduler.Cancel(coinFlight);
}

void MatchEvaluationForm::Bind(framework::TemplateBinder& b) {
  b.Required("titleImage", titleImage);
  b.Required("titleOutPoint", titleOutPoint);
  b.Required("titleInPoint", titleInPoint);
  b.Required("rankingListEntryParent", rankingListEntryParent);
  // This is a name, not an object; OnInit builds the asset path from it and loads the row
  // template.
  b.Required("rankingEntryTemplate", rankingEntryTemplate);
  b.Field("rankingListEntryMaxCount", rankingListEntryMaxCount);
  b.Required("rankingListBgRectTrans", rankingListBgRectTrans);
  b.Required("worldProgress", worldProgress);
  b.Required("bottomPanelRoot", bottomPanelRoot);
  b.Required("bottomPanelOutPoint", bottomPanelOutPoint);
  b.Required("collectByAdButton", collectByAdButton);
  b.Required("adButtonUpdater", adButtonUpdater);
  b.Required("adMultipleText", adMultipleText);
  b.Required("collectByAdCoinCountText", collectByAdCoinCountText);
  b.Required("collectButton", collectButton);
  b.Required("collectButtonRectTrans", collectButtonRectTrans);
  b.Required("collectButtonUpperPoint", collectButtonUpperPoint);
  b.Required("collectButtonLowerPoint", collectButtonLowerPoint);
  b.Required("collectCoinCountText", collectCoinCountText);
  b.Required("coinPanelRectTrans", coinPanelRectTrans);
  b.Required("coinPanelOutPoint", coinPanelOutPoint);
  b.Required("coinPanelInPoint", coinPanelInPoint);
  b.Required("coinCountText", coinCountText);
  b.Required("coinTemplateRectTrans", coinTemplateRectTrans);
  b.Field("spawnCoinCount", spawnCoinCount);
  b.Field("spawnCoinStartRandomPositionRange", spawnCoinStartRandomPositionRange);
  b.Field("spawnCoinEndRandomPositionRange", spawnCoinEndRandomPositionRange);
  b.Field("spawnCoinAnimDuration", spawnCoinAnimDuration);
  b.Field("eachSpawnCoinInterval", eachSpawnCoinInterval);
  b.Field("spawnCoinMaxAngle", spawnCoinMaxAngle);
  b.Field("spawnCoinControlPointDownDistance", spawnCoinControlPointDownDistance);
}

void MatchEvaluationForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // Present collapses the list to zero width and BuildRanking widens it to this value again, so it
  // has to be read before the first presentation.
  rankingListWidth = rankingListBgRectTrans->SizeDelta().x;
  // Every fit of the counter is given this original size, not one left behind by an earlier fit.
  coinFontSize = coinCountText->FontSize();
  collectButton->OnClick().AddListener([this] { Collect(); });
  collectByAdButton->OnClick().AddListener([this] { CollectByAd(); });
  // The result is checked only in AddRow, whose exception Present catches, so a missing template
  // costs the ranking and not the whole form.
  rowTemplate = framework::Framework::Get().Resources().LoadAssetNow<framework::TemplateAsset>(
      AssetPath::GetGameAsset(rankingEntryTemplate));
  // Despite its name the member is an Image. It stays hidden and serves as the source for the
  // pool's copies.
  engine::Image* templ = coinTemplateRectTrans;
  templ->GetGameObject().SetActive(false);
  engine::Transform* under = CachedRectTransform();
  // The callbacks create, take out, put back and destroy an icon, in that order. They capture the
  // template and the parent transform, not the form.
  coinIconPool = std::make_unique<ObjectPool<engine::Image*>>(
      [templ, under] {
        engine::Image& image = UIUtility::CopyImage(*templ, "FlyingCoin", under);
        image.SetPreserveAspect(true);
        return &image;
      },
      [](engine::Image*& icon) {
        icon->GetGameObject().SetActive(true);
        // Later siblings draw on top, so a coin taken from the pool flies above the rest of the
        // form.
        icon->GetGameObject().GetTransform().SetAsLastSibling();
      },
      [](engine::Image*& icon) { icon->GetGameObject().SetActive(false); },
      [](engine::Image*& icon) { engine::GameObject::Destroy(&icon->GetGameObject()); });
}

void MatchEvaluationForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  // The data may come wrapped in an OpenUIData or directly from the caller; both forms are
  // accepted.
  const OpenUIData* request = framework::UserDataAs<OpenUIData>(userData);
  const framework::UserData& callerData = request ? request->openUserData : userData;
  // Reset first, so that an opening without data gets the defaults and not the previous caller's
  // callback.
  evaluationData = MatchEvaluationData{};
  if (const auto* given = framework::UserDataAs<MatchEvaluationData>(callerData)) evaluationData = *given;

  adOffer.ReportShown();
  collectByAdButton->GetGameObject().SetActive(true);
  collectButton->GetGameObject().SetActive(false);
  collectButton->GetGameObject().GetTransform().SetLocalScale({0, 0, 0});
  collectButton->SetInteractable(true);

  // Without a reward system the reward is zero and the three reward texts keep what they showed
  // before.
  reward = 0;
  if (RaceRewardSystem* rewards = RaceRewardSystem::Get()) {
    reward = rewards->Reward();
    collectCoinCountText->SetText(BigNumberUtility::FormatBigInteger(reward));
    adMultipleText->SetText(fmt::format("X{0}", AdMultiple()));
    // A reward of 200 with a multiple of 3 is offered as 600, the total and not the extra.
    collectByAdCoinCountText->SetText(BigNumberUtility::FormatBigInteger(reward * AdMultiple()));
  }
  TextFit::SetFitted(*coinCountText, PlayerCoins(), coinFontSize);
  coinPanelRectTrans->SetAnchoredPosition(coinPanelOutPoint->AnchoredPosition());
  worldProgress->Hide();
  auto& scheduler = framework::TaskScheduler::Get();
  // Two presentations at once would move the same panels and add their rows to the same list.
  if (presentation.Valid()) scheduler.Cancel(presentation);
  presentation = scheduler.Spawn(Present());
}

void MatchEvaluationForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  auto& scheduler = framework::TaskScheduler::Get();
  // The tasks go first: a presentation still running could add rows after DestroyRows, and a coin
  // flight could take icons after ReleaseAll.
  if (presentation.Valid()) scheduler.Cancel(presentation);
  if (coinFlight.Valid()) scheduler.Cancel(coinFlight);
  presentation = {};
  coinFlight = {};
  DestroyRows();
  tween::KillTweensOf(&collectByAdButton->GetGameObject().GetTransform());
  // Cancelling the flight leaves its icons out of the pool, so they are taken back here. The pool
  // is null if OnInit never ran.
  if (coinIconPool) coinIconPool->ReleaseAll();
  UIFormLogic::OnClose(isShutdown, userData);
}

// The handle is kept after the task ends, so being valid is not enough and the scheduler has to be
// asked.
bool MatchEvaluationForm::IsPresenting() const {
  return presentation.Valid() && framework::TaskScheduler::Get().IsRunning(presentation);
}

bool MatchEvaluationForm::IsFlyingCoins() const {
  return coinFlight.Valid() && framework::TaskScheduler::Get().IsRunning(coinFlight);
}

int MatchEvaluationForm::ActiveCoinIcons() const {
  return coinIconPool ? static_cast<int>(coinIconPool->ActiveCount()) : 0;
}

// AddRow places a row by the size of this list, so it must be emptied for the next opening to
// start at the top again.
void MatchEvaluationForm::DestroyRows() {
  for (RankEntry* row : rankEntries) engine::GameObject::Destroy(&row->GetGameObject());
  rankEntries.clear();
}

void MatchEvaluationForm::SetButtonsInteractable(bool value) {
  collectButton->SetInteractable(value);
  collectByAdButton->SetInteractable(value);
}

framework::Task<void> MatchEvaluationForm::Present() {
  const bool withAd = evaluationData.allowCollectByAd;
  titleImage->GetGameObject().GetTransform().SetPosition(titleOutPoint->Position());
  titleImage->SetFillAmount(0);
  if (auto* image = collectByAdButton->GetGameObject().GetComponent<engine::Image>()) UIUtility::SetGray(*image, true);
  collectByAdButton->SetInteractable(false);
  // The button stays grey and dead through the opening steps; the updater is switched on again
  // once the ranking is done.
  adButtonUpdater->SetEnabled(false);
  collectButton->GetGameObject().GetTransform().SetLocalScale({0, 0, 0});
  // Active but at scale zero, so it stays invisible until the last step scales it up.
  collectButton->GetGameObject().SetActive(true);
  collectButton->SetInteractable(true);
  bottomPanelRoot->SetAnchoredPosition({0, 0});
  rankingListBgRectTrans->SetSizeDelta({0, rankingListBgRectTrans->SizeDelta().y});
  // Without the advertisement button the collect button takes the upper position.
  collectButtonRectTrans->SetPosition((withAd ? collectButtonLowerPoint : collectButtonUpperPoint)->Position());
  collectByAdButton->GetGameObject().SetActive(withAd);
  // The panel slides from its anchor origin to bottomPanelOutPoint and stays there, so in this
  // form that point is the shown position.
  co_await tween::DoAnchorPos(*bottomPanelRoot, bottomPanelOutPoint->AnchoredPosition(), 0.5f)->SetEase(tween::Ease::OutBack);

  // Not awaited: the move and the fill below last equally long and run side by side.
  tween::DoMove(titleImage->GetGameObject().GetTransform(), titleInPoint->Position(), 0.5f);
  co_await tween::DoFillAmount(*titleImage, 1.0f, 0.5f);

  // The ranking and the world progress are decoration: a fault in either is logged and the
  // player still gets the collect button.
  try {
    co_await BuildRanking();
  } catch (const std::exception& e) {
    engine::Log::Error("MatchEvaluationForm ranking: {0}", e.what());
  }
  try {
    worldProgress->Show();
  } catch (const std::exception& e) {
    engine::Log::Error("MatchEvaluationForm world progress: {0}", e.what());
  }
  adButtonUpdater->SetEnabled(true);
  co_await framework::WaitSeconds(1);
  if (withAd) co_await framework::WaitSeconds(1);
  // Not awaited either, so IsPresenting turns false while the button is still growing.
  tween::DoScale(collectButton->GetGameObject().GetTransform(), 1.0f, 0.4f)->SetEase(tween::Ease::OutBack);
}

// Widens the list, then adds one row every 0.1 seconds. Without standings or player data the list
// opens but stays empty.
framework::Task<void> MatchEvaluationForm::BuildRanking() {
  co_await tween::DoSizeDelta(*rankingListBgRectTrans, {rankingListWidth, rankingListBgRectTrans->SizeDelta().y}, 0.5f);
  const RaceStandings* standings = RaceStandings::Current();
  GameDataSystem* data = GameDataSystem::Get();
  if (!standings || !data) co_return;
  // Names, place and opponents are copied before the row loop, because the loop suspends after
  // each row and the race data may change meanwhile.
  const std::vector<RaceStandings::Opponent> opponents = standings->Opponents();
  const int place = standings->Place();
  const auto& regions = SettingRegistry::RegionFlagSpriteNameSet();
  const std::string localRegion = regions ? regions->GetLocalRegion() : "us";
  const std::string playerName = data->PlayerName();
  // Never more rows than racers: the first race has fewer opponents than the list has rows.
  const int rows = std::min(rankingListEntryMaxCount, static_cast<int>(opponents.size()) + 1);
  bool playerListed = false;
  int nextOpponent = static_cast<int>(opponents.size()) - 1;  // the leader first
  for (int r = 1; r <= rows; ++r) {
    // The player always gets a row, if need be the last one. With 5 rows and place 7, rows 1 to 4
    // show opponents and the fifth shows the player as 7. With place 2, the second-best opponent
    // moves to row 3.
    if (r == place || (r == rows && !playerListed)) {
      playerListed = true;
      AddRow(place, true, playerName, localRegion);
    } else if (nextOpponent >= 0) {
      const RaceStandings::Opponent& opponent = opponents[static_cast<std::size_t>(nextOpponent--)];
      AddRow(r, false, opponent.name, opponent.regionCode);
    }
    co_await framework::WaitSeconds(0.1f);
  }
}

// Creates one row at the next free position. It throws when the template is absent or has the
// wrong type, which ends the ranking but leaves the rows already added.
void MatchEvaluationForm::AddRow(int place, bool isLocalPlayer, const std::optional<std::string>& name,
                                 const std::string& regionCode) {
  if (!rowTemplate) throw GameException(fmt::format("MatchEvaluationForm: no row template {0}", rankingEntryTemplate));
  framework::TemplateInstance instance = rowTemplate->Instantiate(rankingListEntryParent);
  auto* row = dynamic_cast<RankEntry*>(instance.logic);
  if (!row) {
    // The instance already sits under the list and is not yet in rankEntries, so DestroyRows would
    // never find it.
    if (instance.root) engine::GameObject::Destroy(instance.root);
    throw GameException(fmt::format("{0} is not a RankEntry template", rankingEntryTemplate));
  }
  row->GetGameObject().SetActive(true);
  // Rows stack down from the top of the list, one row's height apart.
  engine::RectTransform* rect = row->Rect();
  // Uses the count before this row is added: with a height of 80 the first row sits at 0 and the
  // third at -160.
  rect->SetAnchoredPosition({0, -static_cast<float>(rankEntries.size()) * rect->SizeDelta().y});
  rankEntries.push_back(row);
  // An opponent without a name and country keeps its row empty.
  if (name) row->SetContent(place, isLocalPlayer, *name, regionCode);
}

void MatchEvaluationForm::Collect() {
  // Both buttons go dead at once, so a second press cannot start another payout or flight.
  SetButtonsInteractable(false);
  // The finish credited the race; the coins only fly to the counter.
  if (RaceRewardSystem* rewards = RaceRewardSystem::Get()) rewards->Credit();
  auto& scheduler = framework::TaskScheduler::Get();
  if (coinFlight.Valid()) scheduler.Cancel(coinFlight);
  coinFlight = scheduler.Spawn(FlyCoins(&collectButton->GetGameObject().GetTransform(), coinPanelRectTrans, reward, false));
}

void MatchEvaluationForm::CollectByAd() {
  adOffer.ReportPressed();
  // With no advertisement ready nothing has changed yet, and both buttons stay as they were.
  if (!RewardedAdOffer::Ready()) return;
  SetButtonsInteractable(false);
  // The updater must not bring the button back to life while the advertisement runs.
  adButtonUpdater->SetEnabled(false);
  const mpz_class plain = reward;
  const mpz_class amount = reward * AdMultiple();
  RewardedAdOffer::Outcome outcome;
  // The plain reward was credited at the finish; the advertisement adds the rest of the multiple,
  // also when the results went meanwhile.
  outcome.grant = [plain, amount] {
    if (RaceRewardSystem* rewards = RaceRewardSystem::Get()) rewards->Credit();
    // With a plain reward of 200 and a multiple of 3, 400 is added here; with a multiple of 1
    // nothing is.
    if (amount > plain) VehicleEconomy::AddCoins(amount - plain, CoinSource::Advertisement);
  };
  outcome.failed = [this] {
    if (!Available()) return;
    // A failed or cancelled advertisement must not strand a player without advertisements:
    // the plain collect button works again, and the advertisement button once one is ready.
    collectButton->SetInteractable(true);
    adButtonUpdater->SetEnabled(true);
  };
  outcome.rewarded = [this, amount] {
    // The coins were settled in grant, so a form that is gone loses only the animation.
    if (!Available()) return;
    auto& scheduler = framework::TaskScheduler::Get();
    if (coinFlight.Valid()) scheduler.Cancel(coinFlight);
    // The full multiplied amount is reported to onCollected, not just the part the advertisement
    // added.
    coinFlight = scheduler.Spawn(FlyCoins(&collectByAdButton->GetGameObject().GetTransform(), coinPanelRectTrans, amount, true));
  };
  adOffer.Show(std::move(outcome));
}

// Shows the payout without changing the balance; amount is only passed on to onCollected. It is
// taken by value because the task outlives the call that spawned it.
framework::Task<void> MatchEvaluationForm::FlyCoins(engine::Transform* from, engine::Transform* to, mpz_class amount,
                                                    bool byAd) {
  SoundSets::PlayCommonSound(CommonSound::Coins);
  coinPanelRectTrans->SetAnchoredPosition(coinPanelOutPoint->AnchoredPosition());
  // Awaited so that the panel has arrived before the first coin reads its position as the target.
  co_await tween::DoAnchorPos(*coinPanelRectTrans, coinPanelInPoint->AnchoredPosition(), 0.5f)->SetEase(tween::Ease::OutBack);

  // The spreads are in the UI's own units; positions are in the canvas's world.
  const float unit = CachedRectTransform()->LossyScale().x;
  engine::Random& random = engine::Random::Global();
  for (int i = 0; i < spawnCoinCount; ++i) {
    engine::Image* icon = coinIconPool->Get();
    engine::Transform& t = icon->GetGameObject().GetTransform();
    const engine::Vector3 a = from->Position();
    const engine::Vector3 b = to->Position();
    const engine::Vector2 startJitter = random.InsideUnitCircle() * spawnCoinStartRandomPositionRange * unit;
    const engine::Vector3 start{a.x + startJitter.x, a.y + startJitter.y, a.z};
    // A downward offset tilted by up to spawnCoinMaxAngle to either side; as the curve's first
    // control point it makes the coin dip before it heads for the counter.
    const engine::Vector3 down = engine::AngleAxis(random.Range(-spawnCoinMaxAngle, spawnCoinMaxAngle), {0, 0, 1}) *
                                 engine::Vector3(0, -1, 0) * (spawnCoinControlPointDownDistance * unit);
    const engine::Vector2 endJitter = random.InsideUnitCircle() * spawnCoinEndRandomPositionRange * unit;
    const engine::Vector3 end{b.x + endJitter.x, b.y + endJitter.y, b.z};
    t.SetPosition(start);
    ObjectPool<engine::Image*>* pool = coinIconPool.get();
    // The points are the destination, the first control and the second control; the start is the
    // position set above. The second control equals the destination, which draws the later part of
    // the curve toward it.
    tween::DoPath(t, {end, start + down, end}, spawnCoinAnimDuration, tween::PathType::CubicBezier, 10)
        ->SetEase(tween::Ease::InOutCubic)
        ->OnComplete([pool, icon] {
          pool->Release(icon);
          VibrationUtility::VibrateLight();
        });
    co_await framework::WaitSeconds(eachSpawnCoinInterval);
  }
  // The last coin left one interval ago, so waiting a full flight time covers its landing.
  co_await framework::WaitSeconds(spawnCoinAnimDuration);
  TextFit::SetFitted(*coinCountText, PlayerCoins(), coinFontSize);
  engine::Transform& counter = coinCountText->GetGameObject().GetTransform();
  // A pop left over from an earlier flight would fight with the scale set next.
  tween::KillTweensOf(&counter);
  counter.SetLocalScale({0.5f, 0.5f, 0.5f});
  // The way back starts as the last coin lands; the counter pops on over it.
  tween::DoScale(counter, 1.0f, 0.4f)->SetEase(tween::Ease::OutBack);
  // The callback is optional and comes last. A flight cancelled by OnClose does not get this far,
  // so the caller is then not told.
  if (evaluationData.onCollected) evaluationData.onCollected(amount, byAd);
}

}  // namespace game
