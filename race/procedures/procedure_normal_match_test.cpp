/*
 * Races normal matches back to back: the evaluation's callback restarts the race instead of
 * leaving the phase, so the scene stays loaded while the forms and the match systems are taken
 * down and loaded again.
 */
#include "race/procedures/procedure_normal_match_test.h"

#include "core/events/game_events.h"
#include "core/events/race_complete_event_args.h"
#include "core/ui/ui_form_id.h"
#include "core/ui/ui_utility.h"
#include "framework/task/task_waits.h"

namespace game {

framework::Task<void> ProcedureNormalMatchTest::LoadMatchAsync() {
  if (!prepared && prepareGame) co_await prepareGame();
  // Set only after prepareGame has finished, so a preparation that throws is tried again on the
  // next entry.
  prepared = true;
  ++matchesLoaded;
  co_await LoadNormalMatchAsync();
}

void ProcedureNormalMatchTest::RaceEvaluation() {
  PlaySound(FinishSoundEntry);
  UIUtility::CloseUIForm(UIFormId::ControlForm);
  StopCameraFollowing(true);
  RemoveNameBillboards();
  SlideOutRaceForm();
  OpenEvaluation(true, [this](bool) { RestartRace(); });
  GameEvents::Fire(this, RaceCompleteEventArgs::Create());
}

void ProcedureNormalMatchTest::RestartRace() {
  framework::TaskScheduler::Get().Cancel(loadMatch);
  loadMatch = framework::TaskScheduler::Get().Spawn(LoadOrGoBack(RestartRaceAsync()));
}

framework::Task<void> ProcedureNormalMatchTest::RestartRaceAsync() {
  isRaceEvaluation = false;
  racing = false;
  UIUtility::CloseUIForm(UIFormId::MatchEvaluationForm);
  UIUtility::CloseUIForm(UIFormId::ControlForm);
  UIUtility::CloseUIForm(UIFormId::RaceMatchForm);
  // The last match goes before the next one loads, or its systems would refuse the new ones.
  RemoveMatchSystems();
  co_await framework::WaitSeconds(0.5f);
  ++matchesLoaded;
  // False skips the scene and the sounds, which are still loaded from the first match.
  co_await LoadNormalMatchAsync(false);
}

}  // namespace game
