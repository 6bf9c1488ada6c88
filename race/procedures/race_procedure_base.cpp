/*
 * Carries a race phase from its entry to the way back to the garage. Entering spawns the match
 * load inside LoadOrGoBack, which also handles its failure; the player's car reaching the finish
 * line then hands over to the derived RaceEvaluation. The evaluation form's callback can lead
 * through CompleteRace to LeaveForGarage, which changes the procedure and so brings on OnLeave.
 * The load, the evaluation and the leaving each run as a task with its own handle, so that leaving
 * can cancel them before the match is released.
 */
#include "race/procedures/race_procedure_base.h"


#include "core/assets/asset_utility.h"
#include "core/entities/scene_utility.h"
#include "core/events/game_events.h"
#include "core/procedures/garage_procedure_base.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "core/ui/background_color.h"
#include "core/ui/loading_progress.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/ui/ui_form_logic.h"
#include "framework/task/task_waits.h"
#include "race/components/car/car_brake_at_finish.h"
#include "race/components/car/car_race_complete_flag.h"
#include "race/components/entity_component_id.h"
#include "race/entities/car_entity.h"
#include "race/camera/race_camera_entity.h"
#include "race/camera/race_camera_system.h"
#include "race/events/car_reach_finish_line_event_args.h"
#include "race/events/local_player_place_changed_event_args.h"
#include "race/hud/match_evaluation_data.h"
#include "race/hud/race_match_form.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/normal_match_load_system.h"
#include "race/systems/car_collide_system.h"
#include "race/rewards/race_reward_system.h"
#include "services/ads/ad_system.h"
#include "services/audio/sound_sets.h"
#include "services/report/report_event_system.h"

namespace game {
namespace {
constexpr const char* Garage = "ProcedureMerge";
}  // namespace

// Resets the state of an earlier visit before anything can read it. BeforeMatchLoad comes ahead of
// the spawn so that a mask can cover the first steps of the load.
void RaceProcedureBase::OnEnter(framework::ProcedureOwner& procedureOwner) {
  owner = &procedureOwner;
  racing = false;
  isRaceEvaluation = false;
  loadFailed = false;
  keepResultsUntilGarage = false;
  BeforeMatchLoad();
  loadMatch = framework::TaskScheduler::Get().Spawn(LoadOrGoBack(LoadMatchAsync()));
  GameEvents::Subscribe(CarReachFinishLineEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnCarReachFinishLine(e); });
  GameEvents::Subscribe(LocalPlayerPlaceChangedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) {
                          if (auto* changed = EventAs<LocalPlayerPlaceChangedEventArgs>(e))
                            OnLocalPlayerPlaceChanged(changed->Place());
                        });
  AfterSubscribing();
  BackGroundColor::SetColor(engine::Colors::Black);
}

// The tasks and side loads are cancelled before the release, or a resumed load could add systems
// and forms to a match that is being taken down. On shutdown the release is skipped. loadFailed is
// kept, so it can still be read until the next entry.
void RaceProcedureBase::OnLeave(framework::ProcedureOwner&, bool isShutdown) {
  framework::TaskScheduler::Get().Cancel(loadMatch);
  framework::TaskScheduler::Get().Cancel(leaving);
  framework::TaskScheduler::Get().Cancel(evaluation);
  match.Cancel();
  if (!isShutdown) ReleaseResources();
  GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this);
  GameEvents::Unsubscribe(LocalPlayerPlaceChangedEventArgs::EventId, this);
  racing = false;
  isRaceEvaluation = false;
}

framework::Task<void> RaceProcedureBase::LoadOrGoBack(framework::Task<void> load) {
  // The message is copied out because the exception ends with its handler, while the recovery
  // below runs after it.
  std::string failure;
  try {
    co_await std::move(load);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (failure.empty()) co_return;
  // A match that cannot load (a broken track or field setting) must not keep the player behind
  // the loading screen: the garage takes them back, and nothing was paid or counted yet.
  engine::Log::Error("the race could not load: {0}", failure);
  // Stops the track, car and camera loads that may still be running, since a failure in one step
  // does not end the others.
  match.Cancel();
  racing = false;
  // Only the match goes here; the scene and the music follow in ReleaseResources when the change
  // of procedure calls OnLeave.
  ReleaseMatch();
  UIUtility::CloseUIForm(UIFormId::LoadingForm);
  UIUtility::HideBlackMask(FadeSeconds);
  UIUtility::ShowTip(LoadFailedTip);
  loadFailed = true;
  if (owner && owner->HasProcedure(Garage)) owner->ChangeProcedure(Garage);
}

void RaceProcedureBase::ReleaseMatch() {
  // The closing task is static and its handle is not kept, so it outlives this phase and OnLeave
  // cannot cancel it. In every other case the results close at once.
  if (keepResultsUntilGarage)
    framework::TaskScheduler::Get().Spawn(CloseResultsUnderGarage());
  else
    UIUtility::CloseUIForm(UIFormId::MatchEvaluationForm);
  keepResultsUntilGarage = false;
  UIUtility::CloseUIForm(UIFormId::RaceMatchForm);
  UIUtility::CloseUIForm(UIFormId::ControlForm);
  // The first race's load adds this system, so only that phase removes it here.
  if (firstRace) SystemEntry::RemoveSystem(SystemId::GraphicQualitySystem);
  RemoveMatchSystems();
}

void RaceProcedureBase::ReleaseResources() {
  ReleaseMatch();
  SoundSets::StopMatchSound(MusicEntry);
  SceneUtility::UnloadScene(SceneName);
}

void RaceProcedureBase::RemoveMatchSystems() {
  // Their shutdowns hide the track, the cars, the boosters and the camera.
  for (int id : {SystemId::MatchPlaceSystem, SystemId::CarCollideSystem, SystemId::NormalMatchLoadSystem,
                 SystemId::LocalPlayerCarSystem, SystemId::RaceCameraSystem, SystemId::RaceRewardSystem}) {
    SystemEntry::RemoveSystem(id);
  }
}

framework::Task<void> RaceProcedureBase::LoadScene() { co_await SceneUtility::LoadSceneAsync(SceneName); }

framework::Task<void> RaceProcedureBase::LoadSounds() {
  co_await SoundSets::LoadMatchSoundSetAsync();
  PlaySound(MusicEntry);
}

void RaceProcedureBase::PlaySound(int entry) { SoundSets::PlayMatchSound(entry); }

// The black mask covers both changes of picture: it lifts once the loading form is open, and
// returns before that form closes. A restart passes false and goes from 0 straight to 0.2 in
// progress, with the scene and music left as they are.
framework::Task<void> RaceProcedureBase::LoadNormalMatchAsync(bool withSceneAndSounds) {
  co_await UIUtility::OpenUIFormAsync(UIFormId::LoadingForm);
  SetLoadingProgress(0);
  UIUtility::HideBlackMask(FadeSeconds);
  co_await framework::WaitSeconds(FadeSeconds);
  if (withSceneAndSounds) {
    co_await LoadScene();
    SetLoadingProgress(0.1f);
    co_await LoadSounds();
  }
  SetLoadingProgress(0.2f);
  co_await UIUtility::OpenUIFormAsync(UIFormId::ControlForm);

  // The three loads run side by side, so awaiting them one after another takes about as long as
  // the slowest, not their sum. They must be started before the first await.
  match.StartLoads();
  co_await match.AwaitRoad();
  SetLoadingProgress(0.4f);
  co_await match.AwaitPlayerCar();
  co_await match.AwaitRaceCamera();
  match.StartCameraOpening();
  SetLoadingProgress(0.5f);
  co_await match.AwaitCarModel();
  co_await match.SpawnOpponents();
  SetLoadingProgress(0.8f);
  co_await match.SpawnRampBooster();
  match.AddRaceSystems();
  co_await UIUtility::OpenUIFormAsync(UIFormId::RaceMatchForm);
  ReportRaceStart();
  SetLoadingProgress(1);

  // The wait lets the mask close fully, so the loading form disappears unseen. The cars are
  // started while the screen is still black, and the mask then lifts on a race already under way.
  UIUtility::ShowBlackMask(FadeSeconds);
  co_await framework::WaitSeconds(FadeSeconds);
  UIUtility::CloseUIForm(UIFormId::LoadingForm);
  RevealRaceScene();
  match.StartPlayerCar();
  PlaySound(StartSoundEntry);
  match.StartAiCars();
  racing = true;
  UIUtility::HideBlackMask(FadeSeconds);
  co_await framework::WaitSeconds(FadeSeconds);
}

void RaceProcedureBase::ReportRaceStart() {
  GameDataSystem* data = GameDataSystem::Get();
  // Without the game data there is no race level to send, so nothing is reported.
  if (data) ReportIfRunning([&](ReportEventSystem& report) { report.ReportRaceStart(data->RaceLevel()); });
}

void RaceProcedureBase::SetLoadingProgress(float progress) {
  if (auto* loading = UIUtility::GetUIForm<LoadingProgress>(UIFormId::LoadingForm)) loading->SetProgress(progress, 0.1f);
}

void RaceProcedureBase::OnCarReachFinishLine(const framework::GameEventArgs& e) {
  const auto* reached = EventAs<CarReachFinishLineEventArgs>(e);
  CarEntity* car = reached ? reached->Car() : nullptr;
  if (!car) return;
  // The flag is added once per car, even if the event comes again for the same car.
  if (!car->ContainComponent(EntityComponentID::CarRaceCompleteFlag)) car->Add<CarRaceCompleteFlag>();
  // Opponents that finish keep driving; the player's finish ends the race.
  if (!car->ContainComponent(EntityComponentID::CarInput) || isRaceEvaluation) return;
  if (!car->ContainComponent(EntityComponentID::CarBrakeAtFinish)) car->Add<CarBrakeAtFinish>();
  // Set before RaceEvaluation, so a further finish event for the player's car returns above and
  // cannot open a second evaluation.
  isRaceEvaluation = true;
  RaceEvaluation();
}

void RaceProcedureBase::RemoveNameBillboards() {
  if (NormalMatchLoadSystem* matchSystem = NormalMatchLoadSystem::Get())
    for (CarEntity* car : matchSystem->AiCarList()) car->RemoveComponent(EntityComponentID::CarNameBillboardLoader);
  if (CarEntity* player = LocalPlayerCarSystem::LocalPlayerCar())
    player->RemoveComponent(EntityComponentID::CarNameBillboardLoader);
}

void RaceProcedureBase::OnLocalPlayerPlaceChanged(int place) {
  // In first place the leader's badge goes.
  if (place != 1) return;
  NormalMatchLoadSystem* matchSystem = NormalMatchLoadSystem::Get();
  // The badge is taken from the last car in the opponents' list. The empty check must come first,
  // as back() on an empty list is undefined.
  if (matchSystem && !matchSystem->AiCarList().empty())
    matchSystem->AiCarList().back()->RemoveComponent(EntityComponentID::CarFirstPlaceBillboardLoader);
}

void RaceProcedureBase::StopCameraFollowing(bool withEffects) {
  RaceCameraEntity* camera = RaceCameraSystem::GetRaceCamera();
  if (!camera) return;
  camera->RemoveComponent(EntityComponentID::CameraMovementInRace);
  if (withEffects) camera->RemoveComponent(EntityComponentID::CameraPostProcessHandler);
}

void RaceProcedureBase::RevealRaceScene() {
  // The launch's full-screen backdrop stays black behind the loading screen; once the race shows,
  // it must not hide the race camera (the garage restores its colour).
  BackGroundColor::SetColor(engine::Colors::Clear);
}

void RaceProcedureBase::SlideOutRaceForm() {
  if (auto* form = UIUtility::GetUIForm<RaceMatchForm>(UIFormId::RaceMatchForm)) form->HideAndClose();
}

void RaceProcedureBase::OpenEvaluation(bool allowCollectByAd, std::function<void(bool rewardAdWatched)> done) {
  // Drops an evaluation still being opened, so that only the newest one can call its done.
  framework::TaskScheduler::Get().Cancel(evaluation);
  evaluation = framework::TaskScheduler::Get().Spawn(OpenEvaluationAsync(allowCollectByAd, std::move(done)));
}

framework::Task<void> RaceProcedureBase::OpenEvaluationAsync(bool allowCollectByAd,
                                                             std::function<void(bool rewardAdWatched)> done) {
  auto data = std::make_shared<MatchEvaluationData>();
  data->allowCollectByAd = allowCollectByAd;
  // The race as it ended: its level and the cars broken in it, reported with the paid reward.
  const int level = RaceRewardSystem::CurrentRaceLevel();
  const CarCollideSystem* collisions = CarCollideSystem::Get();
  const int carsBroken = collisions ? collisions->BrokenCarCount() : 0;
  // Captured by value because the form calls this long after the coroutine's locals may be gone,
  // and the level may have moved on by then.
  data->onCollected = [done, level, carsBroken](const mpz_class& reward, bool byAd) {
    ReportIfRunning([&](ReportEventSystem& report) {
      report.ReportRaceVictory(level, BigNumberUtility::FormatBigInteger(reward), carsBroken);
    });
    if (done) done(byAd);
  };
  framework::UIFormLogic* form = co_await UIUtility::OpenUIFormAsync(UIFormId::MatchEvaluationForm, data);
  if (!form) {
    engine::Log::Warning("the evaluation form could not open; the race counts without a reward");
    // No reward was collected, so no victory is reported and done hears that no advertisement was
    // watched.
    if (done) done(false);
  }
}

void RaceProcedureBase::CompleteRace(bool rewardAdWatched, bool mayShowInterstitial) {
  // The finish credited the race; a match without its reward system still counts it here.
  const RaceRewardSystem* rewards = RaceRewardSystem::Get();
  // The level rises once per race: if the reward system has already credited it, nothing is added;
  // without that system, or with the race uncredited, it is increased here.
  if (GameDataSystem* data = GameDataSystem::Get(); data && !(rewards && rewards->Credited())) data->IncreaseRaceLevel();
  framework::TaskScheduler::Get().Cancel(leaving);
  leaving = framework::TaskScheduler::Get().Spawn(LeaveForGarage(rewardAdWatched, mayShowInterstitial));
}

framework::Task<void> RaceProcedureBase::LeaveForGarage(bool rewardAdWatched, bool mayShowInterstitial) {
  AdSystem* ads = AdSystem::Get();
  // For example, with no reward advertisement watched, mayShowInterstitial true and an
  // interstitial ready, every test is false and the advertisement path below runs. One true test
  // is enough to go straight back. The null check on ads must stay ahead of the call through it.
  if (rewardAdWatched || !mayShowInterstitial || !ads || !ads->CanShowInterstitial()) {
    // Straight back: the results stay until the garage is drawn under them, on the garage's own
    // backdrop rather than black while its scene loads.
    BackGroundColor::ResetColor();
    // The flag has to be set before ChangeProcedure, because ReleaseMatch reads it while the phase
    // is being left.
    if (owner && owner->HasProcedure(Garage)) {
      // Leaving releases the match, which hands the results to CloseResultsUnderGarage.
      keepResultsUntilGarage = true;
      owner->ChangeProcedure(Garage);
    }
    co_return;
  }
  // An advertisement follows: the screen goes black before it and the garage fades in after.
  UIUtility::ShowBlackMask(FadeSeconds);
  co_await framework::WaitSeconds(FadeSeconds);
  {
    // Shared with the callback, which may still fire after this task has been cancelled and its
    // locals destroyed.
    auto shown = std::make_shared<bool>(false);
    ads->ShowInterstitial([shown] { *shown = true; });
    auto done = [shown] { return *shown; };
    co_await framework::WaitUntil(done);
  }
  if (owner && owner->HasProcedure(Garage)) owner->ChangeProcedure(Garage);
}

framework::Task<void> RaceProcedureBase::CloseResultsUnderGarage() {
  // A garage that cannot load still lets the results go after a while.
  constexpr float MaxWaitSeconds = 5;
  float waited = 0;
  // Each check adds the unscaled frame time, so a slowed or paused game does not stretch the
  // limit: at 0.02 seconds a frame it is passed after about 250 checks. The wait also ends at once
  // when no garage is current. Capturing waited by reference is sound because the coroutine keeps
  // it alive across the await.
  auto garageShown = [&waited] {
    waited += engine::Time::UnscaledDeltaTime();
    const GarageProcedureBase* garage = GarageProcedureBase::Current();
    return !garage || garage->IsLoaded() || waited > MaxWaitSeconds;
  };
  co_await framework::WaitUntil(garageShown);
  UIUtility::CloseUIForm(UIFormId::MatchEvaluationForm);
}

}  // namespace game
