#include "race/procedures/race_procedure_base.h"

#include "core/assets/asset_utility.h"
#include "core/entities/scene_utility.h"
#include "core/events/car_reach_finish_line_event_args.h"
#include "core/events/game_events.h"
#include "core/events/local_player_place_changed_event_args.h"
#include "core/settings/sound_resource_set.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "core/ui/background_color.h"
#include "core/ui/loading_progress.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "data/game_data_system.h"
#include "engine/core/log.h"
#include "framework/procedure/procedure_manager.h"
#include "framework/ui/ui_form_logic.h"
#include "framework/task/task_waits.h"
#include "services/ads/ad_system.h"

namespace game {
namespace {
constexpr const char* kGarage = "ProcedureMerge";
}  // namespace

void RaceProcedureBase::OnEnter(framework::ProcedureOwner& procedureOwner) {
  owner = &procedureOwner;
  racing = false;
  isRaceEvaluation = false;
  BeforeMatchLoad();
  loadMatch = framework::TaskScheduler::Get().Spawn(LoadMatchAsync());
  GameEvents::Subscribe(CarReachFinishLineEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) { OnCarReachFinishLine(e); });
  GameEvents::Subscribe(LocalPlayerPlaceChangedEventArgs::EventId, this,
                        [this](const void*, const framework::GameEventArgs& e) {
                          if (auto* changed = dynamic_cast<const LocalPlayerPlaceChangedEventArgs*>(&e))
                            OnLocalPlayerPlaceChanged(changed->Place());
                        });
  AfterSubscribing();
  BackGroundColor::SetColor(engine::Colors::Black);
}

void RaceProcedureBase::OnLeave(framework::ProcedureOwner&, bool isShutdown) {
  framework::TaskScheduler::Get().Cancel(loadMatch);
  framework::TaskScheduler::Get().Cancel(leaving);
  if (!isShutdown) ReleaseResources();
  GameEvents::Unsubscribe(CarReachFinishLineEventArgs::EventId, this);
  GameEvents::Unsubscribe(LocalPlayerPlaceChangedEventArgs::EventId, this);
  racing = false;
  isRaceEvaluation = false;
}

void RaceProcedureBase::ReleaseResources() {
  UIUtility::CloseUIForm(UIFormId::MatchEvaluationForm);
  UIUtility::CloseUIForm(UIFormId::RaceMatchForm);
  UIUtility::CloseUIForm(UIFormId::ControlForm);
  // Their shutdowns hide the track, the cars, the boosters and the camera.
  for (int id : {SystemId::MatchPlaceSystem, SystemId::CarCollideSystem, SystemId::NormalMatchLoadSystem,
                 SystemId::LocalPlayerCarSystem, SystemId::RaceCameraSystem, SystemId::RaceRewardSystem}) {
    SystemEntry::RemoveSystem(id);
  }
  AssetUtility::UnloadAsset(soundSet);
  soundSet = nullptr;
  SceneUtility::UnloadScene(SceneName);
}

framework::Task<void> RaceProcedureBase::LoadSceneAndSounds() {
  co_await SceneUtility::LoadSceneAsync(SceneName);
  soundSet = co_await AssetUtility::LoadAssetAsync<SoundResourceSet>(SoundSetPath);
}

void RaceProcedureBase::SetLoadingProgress(float progress) {
  if (auto* loading = UIUtility::GetUIForm<LoadingProgress>(UIFormId::LoadingForm)) loading->SetProgress(progress, 0.1f);
}

void RaceProcedureBase::OnLocalPlayerPlaceChanged(int) {}

void RaceProcedureBase::OnCarReachFinishLine(const framework::GameEventArgs& e) {
  (void)e;
}

void RaceProcedureBase::CompleteRace(bool rewardAdWatched, bool mayShowInterstitial) {
  if (GameDataSystem* data = GameDataSystem::Get()) data->IncreaseRaceLevel();
  framework::TaskScheduler::Get().Cancel(leaving);
  leaving = framework::TaskScheduler::Get().Spawn(LeaveForGarage(rewardAdWatched, mayShowInterstitial));
}

framework::Task<void> RaceProcedureBase::LeaveForGarage(bool rewardAdWatched, bool mayShowInterstitial) {
  UIUtility::ShowBlackMask(FadeSeconds);
  co_await framework::WaitSeconds(FadeSeconds);
  AdSystem* ads = AdSystem::Get();
  if (!rewardAdWatched && mayShowInterstitial && ads && ads->CanShowInterstitial()) {
    auto shown = std::make_shared<bool>(false);
    ads->ShowInterstitial([shown] { *shown = true; });
    auto done = [shown] { return *shown; };
    co_await framework::WaitUntil(done);
  }
  if (owner && owner->HasProcedure(kGarage)) owner->ChangeProcedure(kGarage);
}

}  // namespace game
