/*
 * Fills in the base's steps for a normal race: the black mask goes up before the load is spawned,
 * the enter event goes out once the race events are subscribed, and the finish opens an evaluation
 * that leads to the garage.
 */
#include "race/procedures/procedure_race.h"

#include "core/events/game_events.h"
#include "core/events/race_complete_event_args.h"
#include "core/events/race_enter_event_args.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "framework/task/task_waits.h"

namespace game {

void ProcedureRace::BeforeMatchLoad() { UIUtility::ShowBlackMask(FadeSeconds); }

void ProcedureRace::AfterSubscribing() { GameEvents::Fire(this, RaceEnterEventArgs::Create()); }

framework::Task<void> ProcedureRace::LoadMatchAsync() { co_await LoadNormalMatchAsync(); }

void ProcedureRace::RaceEvaluation() {
  PlaySound(FinishSoundEntry);
  UIUtility::CloseUIForm(UIFormId::ControlForm);
  StopCameraFollowing(true);
  RemoveNameBillboards();
  SlideOutRaceForm();
  // A watched reward advertisement still rules out the interstitial in LeaveForGarage.
  OpenEvaluation(true, [this](bool rewardAdWatched) { CompleteRace(rewardAdWatched, true); });
  GameEvents::Fire(this, RaceCompleteEventArgs::Create());
}

}  // namespace game
