#include "race/procedures/procedure_first_race.h"

#include <memory>

#include "core/settings/game_setting.h"
#include "core/settings/setting_registry.h"
#include "core/system/system_entry.h"
#include "core/system/system_id.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "framework/task/task_waits.h"
#include "race/components/entity_component_id.h"
#include "race/entities/car_entity.h"
#include "race/systems/local_player_car_system.h"
#include "race/track/normal_match_load_system.h"
#include "services/guide/guide_system.h"
#include "services/quality/graphic_quality_system.h"

namespace game {

framework::Task<void> ProcedureFirstRace::LoadMatchAsync() {
  // The launch's loading form is still open, if there is one; progress goes to it.
  co_await LoadScene();
  co_await LoadSounds();
  SetLoadingProgress(0.5f);
  match.StartLoads();
  co_await match.AwaitRoad();
  SetLoadingProgress(0.7f);
  co_await match.AwaitPlayerCar();
  SetLoadingProgress(0.8f);
  co_await match.AwaitRaceCamera();
  SetLoadingProgress(0.9f);
  co_await match.AwaitCarModel();
  co_await UIUtility::OpenUIFormAsync(UIFormId::ControlForm);
  co_await match.SpawnOpponents();
  co_await match.SpawnRampBooster();
  SetLoadingProgress(1);
  // Long enough for the full bar to read, no longer: a newcomer should be steering within seconds.
  co_await framework::WaitSeconds(0.15f);
  UIUtility::ShowBlackMask(FadeSeconds);
  co_await framework::WaitSeconds(FadeSeconds);
  UIUtility::CloseUIForm(UIFormId::LoadingForm);
  UIUtility::HideBlackMask(FadeSeconds);
  match.StartCameraOpening();
  RevealRaceScene();
  match.StartPlayerCar();
  PlaySound(StartSoundEntry);
  match.StartAiCars();
  racing = true;
  match.AddRaceSystems();
  if (!SystemEntry::ContainSystem(SystemId::GraphicQualitySystem))
    SystemEntry::AddSystem(std::make_unique<GraphicQualitySystem>());
  co_await UIUtility::OpenUIFormAsync(UIFormId::RaceMatchForm);
  ReportRaceStart();
  // The steering lesson comes as soon as the car answers the wheel: the start drift (a game
  // second at full speed) holds the car's line, and a lesson shown over it would slow the drift
  // to five real seconds of drags doing nothing. The whole field is still ahead then; the camera's
  // opening runs on under the lesson.
  const auto steerable = [this] {
    const CarEntity* car = LocalPlayerCarSystem::LocalPlayerCar();
    return !racing || !car || !car->ContainComponent(EntityComponentID::CarViewDriftMovement);
  };
  co_await framework::WaitUntil(steerable);
  if (!racing) co_return;
  if (GuideSystem* guide = GuideSystem::Get()) co_await guide->RunFirstRaceGuideAsync();
}

void ProcedureFirstRace::OnLocalPlayerPlaceChanged(int place) {
  RaceProcedureBase::OnLocalPlayerPlaceChanged(place);
  const auto& setting = SettingRegistry::GameSetting();
  const int trimFrom = setting ? setting->FirstRaceDeleteAheadOfPlayerRoadWhenPlayerInPlace() : 4;
  if (trimFrom < place) return;
  if (NormalMatchLoadSystem* match = NormalMatchLoadSystem::Get()) match->TrimRoadAheadOfPlayer();
}

void ProcedureFirstRace::RaceEvaluation() {
  // The steering lesson ends with the race, whether the player steered or not; its hand must not
  // stay over the results.
  if (GuideSystem* guide = GuideSystem::Get()) guide->EndFirstRaceGuide();
  SystemEntry::RemoveSystem(SystemId::GraphicQualitySystem);
  PlaySound(FinishSoundEntry);
  StopCameraFollowing(false);
  RemoveNameBillboards();
  SlideOutRaceForm();
  // The steering control stays until the procedure is left.
  OpenEvaluation(false, [this](bool rewardAdWatched) { CompleteRace(rewardAdWatched, false); });
}

}  // namespace game
