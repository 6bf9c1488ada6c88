/*
 * Runs the garage screen: it turns player data and game events into texts, a level bar and a coin
 * rain, and pays prizes with flying bursts. OnInit wires the widgets, OnOpen subscribes and reads
 * the current state, events then keep it fresh, and OnClose ends the bursts and drops the
 * subscriptions. A prize follows a fixed order: hold the counters, credit the amount, fly the
 * burst, release the counters in its end action. The stopRefreshing flag is that hold; count
 * events are dropped while it is set, because the release reads the totals from GameDataSystem
 * again.
 */
#include "garage/forms/car_merge_main_form.h"

#include "core/ui/reward_counters.h"
#include "engine/ui/input_field.h"
#include "garage/forms/garage_guide_targets.h"
#include "services/guide/guide_targets.h"

#include "core/events/car_recycled_event_args.h"
#include "core/events/coin_changed_event_args.h"
#include "core/events/diamond_changed_event_args.h"
#include "core/events/experience_changed_event_args.h"
#include "core/events/game_events.h"
#include "core/events/player_level_up_event_args.h"
#include "core/procedures/garage_procedure_base.h"
#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "garage/events/earning_rate_changed_event_args.h"
#include "garage/events/multiple_earning_changed_event_args.h"
#include "services/audio/sound_sets.h"
#include "services/vibration/vibration_system.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "data/table/level_table.h"
#include "data/vehicle_economy.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/templates/template_binder.h"
#include "garage/forms/garage_form_element.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/merge/merge_controller.h"
#include "garage/rewards/burst_animator.h"
#include "garage/rewards/earning_system.h"
#include "tween/shortcuts.h"
#include "tween/tween_manager.h"

namespace game {
namespace {
/** Experience a player level needs; the last row's for levels past the table. */
BigInteger NeededExperience(int playerLevel) {
  // Any level that Find misses falls back to the last row, so the need stops growing once the
  // table ends.
  const LevelRow* row = LevelTable::Find(playerLevel);
  if (!row) {
    const auto& rows = LevelTable::Rows();
    // back() on an empty vector is undefined behaviour, so an empty table has to throw before it
    // is reached.
    if (rows.empty()) throw std::out_of_range("LevelTable has no rows");
    row = &rows.back();
  }
  return BigNumberUtility::ParseBigInteger(row->exp);
}

/** The garage's counters as a pop-up paying a prize sees them. */
class GarageRewardCounters final : public RewardCounters {
 public:
  // Keeps a plain reference: the form owns this object through rewardCounters, so the form
  // outlives it.
  explicit GarageRewardCounters(CarMergeMainForm& form) : form(form) {}
  // Read from the text at each call, so a counter that has moved gives its new place.
  engine::Vector3 CoinCounterPosition() const override { return form.CoinCountTextRectTransform()->Position(); }
  engine::Vector3 DiamondCounterPosition() const override { return form.DiamondCountTextRectTransform()->Position(); }
  // Uses the same flag as the form's own bursts, so passing false also refreshes and pops both
  // counters.
  void HoldCounters(bool hold) override { form.SetStopRefreshingCoinAndDiamondCount(hold); }

 private:
  CarMergeMainForm& form;
};

// Length of one earning interval, the divisor that turns earnings per interval into coins per
// second; 3 seconds stand in when no game setting is registered.
float IntervalSeconds() {
  const auto& setting = SettingRegistry::GameSetting();
  return setting ? setting->IdleCoinEarningIntervalTime() : 3.0f;
}
}  // namespace

// Defined here and not in the header, where BurstAnimator, GarageGuideTargets and RewardCounters
// are only forward-declared: unique_ptr needs the complete types to destroy them.
CarMergeMainForm::CarMergeMainForm() = default;
// Covers a form destroyed without OnClose; after a normal close the subscribed flag makes
// Unsubscribe do nothing. The body runs before the members are destroyed, so the pointers handed
// to Unregister are still alive.
CarMergeMainForm::~CarMergeMainForm() {
  Unsubscribe();
  GuideTargets::UnregisterGarage(guideTargets.get());
  RewardCounters::Unregister(rewardCounters.get());
}

// The names must match the fields of the template. Members bound with Field start from a default
// in the header: a number, an empty list, or null for playerNameText, which OnInit checks before
// use.
void CarMergeMainForm::Bind(framework::TemplateBinder& b) {
  b.Required("settingButton", settingButton);
  b.Required("levelText", levelText);
  b.Required("expProgressBarImage", expProgressBarImage);
  b.Required("coinCountText", coinCountText);
  b.Required("diamondCountText", diamondCountText);
  b.Required("idleCoinEarningText", idleCoinEarningText);
  b.Field("playerNameText", playerNameText);
  b.Required("raceButton", raceButton);
  b.Required("mergeController", mergeController);
  b.Required("buyCarButton", buyCarButton);
  b.Required("quickBuyButton", quickBuyButton);
  b.Required("burstPoint", burstPoint);
  b.Required("coinTemplate", coinTemplate);
  b.Required("diamondTemplate", diamondTemplate);
  b.Field("coinRainParticles", coinRainParticles);
  b.Field("burstCount", burstCount);
  b.Field("burstStartRandomPositionRange", burstStartRandomPositionRange);
  b.Field("burstStartControlPointRange", burstStartControlPointRange);
  b.Field("burstEndRandomPositionRange", burstEndRandomPositionRange);
  b.Field("burstEndControlPointRange", burstEndControlPointRange);
  b.Field("burstAnimDuration", burstAnimDuration);
  b.Field("eachBurstInterval", eachBurstInterval);
}

engine::RectTransform* CarMergeMainForm::CoinCountTextRectTransform() const { return coinCountText->GetRectTransform(); }
engine::RectTransform* CarMergeMainForm::DiamondCountTextRectTransform() const {
  return diamondCountText->GetRectTransform();
}

// Click listeners are added here because OnOpen would add another set at each opening. The helpers
// for bursts, guide and rewards are built here too, but the last two are registered only in
// OnOpen.
void CarMergeMainForm::OnInit(const framework::UserData& userData) {
  UIFormLogic::OnInit(userData);
  // A template cannot name an image's type (its "type" is the component's), so the bar says it here.
  expProgressBarImage->SetType(engine::ImageType::Filled);
  expProgressBarImage->SetFillMethod(engine::FillMethod::Horizontal);
  buyCarButton->OnClick().AddListener([] { UIUtility::OpenUIForm(UIFormId::BuyCarForm); });
  settingButton->OnClick().AddListener([] { UIUtility::OpenUIForm(UIFormId::SettingForm); });
  raceButton->OnClick().AddListener([this] { OnRaceButton(); });
  if (playerNameText) {
    // The name is edited where it is shown; a tap on it starts the edit.
    playerNameText->SetRaycastTarget(true);
    playerNameField = &playerNameText->GetGameObject().AddComponent<engine::InputField>();
    playerNameField->SetTransition(engine::SelectionTransition::None);
    playerNameField->SetTextComponent(playerNameText);
    playerNameField->SetCharacterLimit(PlayerNameLimit);
    // A new player's name is the game's stand-in: editing it starts blank rather than after it,
    // and an edit left blank keeps it.
    playerNameField->OnBeginEdit().AddListener([this] {
      // Only the default name is cleared; a name the player chose stays in the field to be edited.
      GameDataSystem* data = GameDataSystem::Get();
      if (data && data->PlayerName() == game::PersistenceData::DefaultPlayerName) playerNameField->SetText("");
    });
    playerNameField->OnEndEdit().AddListener([this](const std::string& name) { SubmitPlayerName(name); });
  }
  // The counter needs its text before OnOpen, whose RefreshCounters writes through it.
  coinCounter.Attach(coinCountText);
  coinBurst = std::make_unique<BurstAnimator>(*coinTemplate);
  diamondBurst = std::make_unique<BurstAnimator>(*diamondTemplate);
  // The list is filled once and the later hooks walk it in this order, so an element added to the
  // hierarchy afterwards gets no OnOpen, OnUpdate or OnClose from the form.
  GameObject()->GetComponentsInChildren(elements, true);
  for (GarageFormElement* element : elements) element->OnInit();
  guideTargets = std::make_unique<GarageGuideTargets>(*this);
  rewardCounters = std::make_unique<GarageRewardCounters>(*this);
}

// Reads the whole state afresh, since events raised while the form was closed did not reach it.
// The coin counter jumps to its total here instead of rolling.
void CarMergeMainForm::OnOpen(const framework::UserData& userData) {
  UIFormLogic::OnOpen(userData);
  Subscribe();
  RefreshLevelAndExperience();
  RefreshCounters();
  if (GameDataSystem* data = GameDataSystem::Get(); data && playerNameField) playerNameField->SetText(data->PlayerName());
  EarningSystem* earning = EarningSystem::Get();
  // The rain is set from the system's present state, as the multiplier may have started or ended
  // while nothing was listening.
  SetCoinRain(earning && earning->IsMultipleActive());
  for (GarageFormElement* element : elements) element->OnOpen();
  // Registered last, so whoever asks for the garage's targets finds the elements opened and the
  // counters filled.
  GuideTargets::RegisterGarage(guideTargets.get());
  RewardCounters::Register(rewardCounters.get());
}

void CarMergeMainForm::OnUpdate(float elapsed, float realElapsed) {
  UIFormLogic::OnUpdate(elapsed, realElapsed);
  // The roll advances by realElapsed, whereas the elements receive both times and choose for
  // themselves.
  coinCounter.Update(realElapsed);
  for (GarageFormElement* element : elements) element->OnUpdate(elapsed, realElapsed);
}

// Mirrors OnOpen with the base call last. Bursts are stopped first because their end action clears
// stopRefreshing; with the flag still set, the next OnOpen would leave the counters unfilled, as
// RefreshCounters returns early.
void CarMergeMainForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // A burst still flying ends with its end action: the counters refresh, delayed diamonds arrive.
  if (coinBurst && !coinBurst->IsIdle()) coinBurst->Stop(true);
  if (diamondBurst && !diamondBurst->IsIdle()) diamondBurst->Stop(true);
  Unsubscribe();
  GuideTargets::UnregisterGarage(guideTargets.get());
  RewardCounters::Unregister(rewardCounters.get());
  for (GarageFormElement* element : elements) element->OnClose(isShutdown);
  UIFormLogic::OnClose(isShutdown, userData);
}

void CarMergeMainForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // Taken after the base handler has run, and from the canvas rather than the two arguments. The
  // rain is drawn ten orders above it: a canvas at 200 puts the particles at 210. Without a canvas
  // the depth counts as 0. Elements get the canvas order itself.
  const int depth = CachedCanvas() ? CachedCanvas()->SortingOrder() : 0;
  for (engine::ParticleSystem* fx : coinRainParticles)
    if (fx) fx->sortingOrder = depth + 10;
  for (GarageFormElement* element : elements) element->OnDepthChanged(depth);
}

// The flag makes a repeated call harmless: without it a second call would register the handlers
// twice and overwrite garageFullListener, losing the first listener's id.
void CarMergeMainForm::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  // Wraps a member function as an event callback and drops the sender. The callbacks capture this,
  // so they must be gone before the form is.
  auto bind = [this](void (CarMergeMainForm::*handler)(const framework::GameEventArgs&)) {
    return [this, handler](const void*, const framework::GameEventArgs& e) { (this->*handler)(e); };
  };
  // The second argument is the owner under which Unsubscribe later removes the handler.
  GameEvents::Subscribe(PlayerLevelUpEventArgs::EventId, this, bind(&CarMergeMainForm::OnLevelUp));
  GameEvents::Subscribe(ExperienceChangedEventArgs::EventId, this, bind(&CarMergeMainForm::OnExperienceChanged));
  // Coins and diamonds share one handler, which tells them apart by the type of the event.
  GameEvents::Subscribe(CoinChangedEventArgs::EventId, this, bind(&CarMergeMainForm::OnCountChanged));
  GameEvents::Subscribe(DiamondChangedEventArgs::EventId, this, bind(&CarMergeMainForm::OnCountChanged));
  GameEvents::Subscribe(EarningRateChangedEventArgs::EventId, this, bind(&CarMergeMainForm::OnEarningRateChanged));
  GameEvents::Subscribe(MultipleEarningChangedEventArgs::EventId, this,
                        bind(&CarMergeMainForm::OnMultipleEarningChanged));
  GameEvents::Subscribe(CarRecycledEventArgs::EventId, this, bind(&CarMergeMainForm::OnCarRecycled));
  // This signal lies outside GameEvents and is removed by the id it returns, hence the separate
  // field.
  garageFullListener = VehicleEconomy::GarageFull().AddListener([this] {
    if (mergeController) mergeController->ShakeAllSlots();
  });
}

void CarMergeMainForm::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  // Must list the same ids as Subscribe. An id added there and forgotten here would leave a
  // callback holding a pointer to a destroyed form.
  for (int id : {PlayerLevelUpEventArgs::EventId, ExperienceChangedEventArgs::EventId, CoinChangedEventArgs::EventId,
                 DiamondChangedEventArgs::EventId, EarningRateChangedEventArgs::EventId,
                 MultipleEarningChangedEventArgs::EventId, CarRecycledEventArgs::EventId})
    GameEvents::Unsubscribe(id, this);
  VehicleEconomy::GarageFull().RemoveListener(garageFullListener);
  garageFullListener = 0;
}

// With 50 experience and a need of 200 the fill is 0.25. The check for a need of zero also keeps
// the division from having a zero divisor.
float CarMergeMainForm::ExperienceFill(const BigInteger& experience, int playerLevel) {
  BigInteger needed = NeededExperience(playerLevel);
  // A level that needs nothing is complete.
  if (needed <= 0) return 1.0f;
  return BigNumberUtility::Ratio(experience, needed);
}

// Leaves the texts as they are when there is no game data yet.
void CarMergeMainForm::RefreshLevelAndExperience() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  levelText->SetText(std::to_string(data->PlayerLevel()));
  expProgressBarImage->SetFillAmount(ExperienceFill(data->Experience(), data->PlayerLevel()));
}

// A hold blocks the whole refresh, the coins per second included, so callers that end a hold must
// clear the flag first.
void CarMergeMainForm::RefreshCounters(bool roll) {
  if (stopRefreshing) return;
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  if (roll)
    coinCounter.RollTo(data->Coins());
  else
    coinCounter.JumpTo(data->Coins());
  // The system reports earnings per interval, so they are divided by its length: 30 coins in an
  // interval of 3 seconds show as 10/sec.
  if (EarningSystem* earning = EarningSystem::Get())
    idleCoinEarningText->SetText(
        BigNumberUtility::FormatBigInteger(
            BigNumberUtility::DivideByFloat(earning->CurrentEarningPerInterval(), IntervalSeconds())) +
        "/sec");
  diamondCountText->SetText(BigNumberUtility::FormatInt(data->Diamonds()));
}

// Shrinks the counter to half size and springs it back to 1 in 0.4 seconds, with OutBack running a
// little past 1 before it settles.
void CarMergeMainForm::PopCounter(engine::Text& counter) {
  engine::Transform& t = counter.GetTransform();
  // Counts can change faster than a pop lasts. Killing the running tween keeps two from driving
  // one scale, and as each pop ends at 1, an interrupted one leaves no wrong size behind.
  tween::KillTweensOf(&t);
  t.SetLocalScale(engine::Vector3(0.5f));
  tween::DoScale(t, 1.0f, 0.4f)->SetEase(tween::Ease::OutBack);
}

void CarMergeMainForm::SetStopRefreshingCoinAndDiamondCount(bool value) {
  // Stored before the refresh, which would return at once if the flag were still set. One flag
  // holds both counters, so a release updates coins and diamonds whichever of them was paid.
  stopRefreshing = value;
  if (value) return;
  // The coins of a burst have landed: the counter counts them in.
  RefreshCounters(true);
  PopCounter(*coinCountText);
  PopCounter(*diamondCountText);
}

// Shows the total carried by the event. Events that arrive during a hold are dropped without loss,
// as the release reads both totals from the game data.
void CarMergeMainForm::OnCountChanged(const framework::GameEventArgs& e) {
  if (stopRefreshing) return;
  if (const auto* coins = EventAs<CoinChangedEventArgs>(e)) {
    PopCounter(*coinCountText);
    coinCounter.RollTo(coins->Coins());
  } else if (const auto* diamonds = EventAs<DiamondChangedEventArgs>(e)) {
    PopCounter(*diamondCountText);
    diamondCountText->SetText(BigNumberUtility::FormatInt(diamonds->Diamonds()));
  }
}

// Level and experience both come from the event, so the bar is measured against the need of the
// level just reached.
void CarMergeMainForm::OnLevelUp(const framework::GameEventArgs& e) {
  const auto* levelUp = EventAs<PlayerLevelUpEventArgs>(e);
  if (!levelUp) return;
  levelText->SetText(std::to_string(levelUp->Level()));
  expProgressBarImage->SetFillAmount(ExperienceFill(levelUp->Experience(), levelUp->Level()));
}

// Only the experience is taken from this event; the level to measure it against comes from the
// game data, and without that the bar stays as it is.
void CarMergeMainForm::OnExperienceChanged(const framework::GameEventArgs& e) {
  const auto* changed = EventAs<ExperienceChangedEventArgs>(e);
  GameDataSystem* data = GameDataSystem::Get();
  if (!changed || !data) return;
  expProgressBarImage->SetFillAmount(ExperienceFill(changed->Experience(), data->PlayerLevel()));
}

// The rate arrives per second already, so it is not divided as in RefreshCounters. A hold does not
// stop this text from changing here.
void CarMergeMainForm::OnEarningRateChanged(const framework::GameEventArgs& e) {
  if (const auto* rate = EventAs<EarningRateChangedEventArgs>(e))
    idleCoinEarningText->SetText(BigNumberUtility::FormatBigInteger(rate->PerSecond()) + "/sec");
}

void CarMergeMainForm::OnMultipleEarningChanged(const framework::GameEventArgs& e) {
  if (const auto* changed = EventAs<MultipleEarningChangedEventArgs>(e)) SetCoinRain(changed->Active());
}

// Called from OnOpen and from the multiplier event. Switching off uses StopEmitting, and the true
// passed to both calls is the same for on and off. Empty entries in the template's list are
// skipped.
void CarMergeMainForm::SetCoinRain(bool on) {
  for (engine::ParticleSystem* fx : coinRainParticles) {
    if (!fx) continue;
    if (on)
      fx->Play(true);
    else
      fx->Stop(true, engine::ParticleStopBehavior::StopEmitting);
  }
}

// A press is ignored while a slot is still merging, so the race is not entered in the middle of a
// merge. It also does nothing when no garage procedure is current.
void CarMergeMainForm::OnRaceButton() {
  if (mergeController && mergeController->ThereIsSlotIsMerging()) return;
  if (auto* garage = GarageProcedureBase::Current()) garage->EnterRace();
}

// Runs at the end of an edit. The field is written back only when it is not focused, so text being
// typed is not replaced.
void CarMergeMainForm::SubmitPlayerName(const std::string& name) {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data) return;
  // True for an empty string and for one of spaces alone, as find_first_not_of finds nothing in
  // either. Spaces around a real name are kept: nothing is trimmed before it is stored.
  const bool blank = name.find_first_not_of(' ') == std::string::npos;
  // An unchanged name causes neither a write nor a save request.
  if (!blank && name != data->PlayerName()) {
    data->SetPlayerName(name);
    data->RequestSave();
  }
  // An empty edit keeps the stored name, and the field shows it again.
  if (playerNameField && !playerNameField->IsFocused()) playerNameField->SetText(data->PlayerName());
}

// Falls back to 1, which leaves the ranges unscaled, when the form has no canvas.
float CarMergeMainForm::CanvasToWorld() const {
  engine::Canvas* canvas = CachedCanvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Shared by all the bursts of the form. The caller sets the hold beforehand and passes the action
// that releases it as onEnd.
void CarMergeMainForm::StartBurst(BurstAnimator& burst, engine::Vector3 start, engine::RectTransform& target,
                                  std::function<void()> onEnd) {
  // Scales the four ranges only; start and target are world positions already. At a scale factor
  // of 2, a start range of 0.2 becomes 0.4.
  const float k = CanvasToWorld();
  SoundSets::PlayCommonSound(CommonSound::Coins);
  // Coins flying into the held coin counter are counted in as they land, not all at the end.
  const bool countCoins = &burst == coinBurst.get() && stopRefreshing;
  if (countCoins) {
    coinsLanded = 0;
    // Takes the total the counter is heading for, not the number on display, so a roll still
    // running does not count as part of this burst's gain.
    coinsBeforeBurst = coinCounter.Target();
  }
  burst.Burst(
      burstCount, std::move(onEnd),
      [this, countCoins] {
        // Runs for each landing, while the sound above plays once for the burst.
        if (VibrationSystem* vibration = VibrationSystem::Get()) vibration->VibrateLight();
        if (countCoins) CountLandedCoin();
      },
      start, burstStartRandomPositionRange * k, burstStartControlPointRange * k, target.Position(),
      burstEndRandomPositionRange * k, burstEndControlPointRange * k, burstAnimDuration, eachBurstInterval);
}

void CarMergeMainForm::OnCarRecycled(const framework::GameEventArgs&) {
  // The sold car's coins are in the record already: a few coins fly from the can to the counter,
  // which shows the new total as they land. A burst already flying there says it for them.
  if (!coinBurst || !coinBurst->IsIdle() || !mergeController || !mergeController->TrashCanRootRectTrans()) return;
  // Has to come before StartBurst, which counts coins in only if the hold is already set.
  SetStopRefreshingCoinAndDiamondCount(true);
  StartBurst(*coinBurst, mergeController->TrashCanRootRectTrans()->Position(), *CoinCountTextRectTransform(),
             [this] { SetStopRefreshingCoinAndDiamondCount(false); });
}

// Shows the share of the gain that has landed. With 1000 coins before, 1500 now and a burst of 20,
// the fifth landing gives 1000 + 500 * 5 / 20 = 1125, and the twentieth gives exactly 1500.
void CarMergeMainForm::CountLandedCoin() {
  GameDataSystem* data = GameDataSystem::Get();
  if (!data || !stopRefreshing || burstCount <= 0) return;
  // Capped at burstCount, so the share cannot pass the full gain.
  coinsLanded = std::min(coinsLanded + 1, burstCount);
  // The total is read again at each landing, so coins earned or spent during the flight are spread
  // over the landings that remain.
  const BigInteger gained = data->Coins() - coinsBeforeBurst;
  // Multiplies before dividing, because integer division drops the remainder: a gain of 7 after 10
  // of 20 coins gives 3, while 7 / 20 first would give 0 for every landing.
  coinCounter.RollTo(coinsBeforeBurst + gained * coinsLanded / burstCount, eachBurstInterval * 2);
}

// The hold precedes AddCoins so that the change event cannot move the counter, and so that
// StartBurst still finds the old total as its starting value. Crediting before the flight means a
// burst cut short costs the player nothing.
void CarMergeMainForm::BurstAndGainCoinsAnimation(const BigInteger& coins, CoinSource source) {
  SetStopRefreshingCoinAndDiamondCount(true);
  VehicleEconomy::AddCoins(coins, source);
  StartBurst(*coinBurst, burstPoint->Position(), *CoinCountTextRectTransform(),
             [this] { SetStopRefreshingCoinAndDiamondCount(false); });
}

// Same order as for coins, but landings do not count up: the diamond text keeps its old number
// until the end action shows the new total at once.
void CarMergeMainForm::BurstAndGainDiamondAnimation(int diamonds) {
  SetStopRefreshingCoinAndDiamondCount(true);
  VehicleEconomy::AddDiamonds(diamonds);
  StartBurst(*diamondBurst, burstPoint->Position(), *DiamondCountTextRectTransform(),
             [this] { SetStopRefreshingCoinAndDiamondCount(false); });
}

// Chosen over the other overload by its argument: a position instead of an amount. It credits
// nothing, so the caller must have done so.
void CarMergeMainForm::BurstAndGainDiamondAnimation(engine::Vector3 worldStart) {
  // The diamonds are the player's already (a cut-short burst loses nothing); the counter waits.
  SetStopRefreshingCoinAndDiamondCount(true);
  StartBurst(*diamondBurst, worldStart, *DiamondCountTextRectTransform(),
             [this] { SetStopRefreshingCoinAndDiamondCount(false); });
}

}  // namespace game
