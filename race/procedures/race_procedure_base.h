#pragma once
// What the race phases share: the race scene and music, the race systems and their removal, the
// two race events, and the way back to the garage. ProcedureRace and ProcedureFirstRace differ
// in the order they load a match in, the first race's shortened road and their evaluation.
#include <functional>
#include <memory>
#include <string>

#include "framework/event/game_event_args.h"
#include "framework/procedure/procedure_base.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "race/procedures/match_loader.h"

namespace game {

class AiSetting;
class RoadSetting;

class RaceProcedureBase : public framework::ProcedureBase {
 public:
  static constexpr const char* SceneName = "Game/Game";
  static constexpr int MusicEntry = 10;
  static constexpr int StartSoundEntry = 11;
  static constexpr int FinishSoundEntry = 9;
  static constexpr float FadeSeconds = 0.3f;
  /** Shown when a match could not load and the player is taken back to the garage. */
  static constexpr const char* LoadFailedTip = "THE RACE COULD NOT START";

  RaceProcedureBase(std::string name, bool firstRace) : ProcedureBase(std::move(name)), firstRace(firstRace) {}

  void OnEnter(framework::ProcedureOwner& owner) override;
  void OnLeave(framework::ProcedureOwner& owner, bool isShutdown) override;

  /** True from the moment the cars go until the procedure is left. */
  bool IsRacing() const { return racing; }
  /** True from the player's finish until the procedure is left. */
  bool IsRaceEvaluation() const { return isRaceEvaluation; }
  /** True once a match of this visit failed to load (the player is sent back to the garage). */
  bool LoadFailed() const { return loadFailed; }

 protected:
  /** The match load of this phase; runs on its own from OnEnter. */
  virtual framework::Task<void> LoadMatchAsync() = 0;
  /** What happens when the player's car crosses the finish line. */
  virtual void RaceEvaluation() = 0;
  /** Both phases drop the leader's first-place badge when the player takes first place. */
  virtual void OnLocalPlayerPlaceChanged(int place);
  /** Runs first on entry, before the match starts loading. */
  virtual void BeforeMatchLoad() {}
  /** Runs on entry once the race events are subscribed. */
  virtual void AfterSubscribing() {}
  virtual void ReleaseResources();
  /** Runs a match load; when it fails the error is logged, a tip shown, the match released and
   *  the player taken back to the garage. */
  framework::Task<void> LoadOrGoBack(framework::Task<void> load);

  void OnCarReachFinishLine(const framework::GameEventArgs& e);
  /** The evaluation form reported back: count the race and go back to the garage. */
  void CompleteRace(bool rewardAdWatched, bool mayShowInterstitial);
  /** The match load of every race after the first, behind a loading form of its own. */
  framework::Task<void> LoadNormalMatchAsync(bool withSceneAndSounds = true);
  /** Removes the systems of a match (their shutdowns hide what they showed). */
  static void RemoveMatchSystems();
  framework::Task<void> LoadScene();
  /** Awaits the race sounds and starts the music. */
  framework::Task<void> LoadSounds();
  void PlaySound(int entry);
  void SetLoadingProgress(float progress);
  /** Reports the race's start with the player's race level to the analytics. */
  void ReportRaceStart();
  /** Opens the evaluation form; done runs when the player leaves it (with whether a reward
   *  advertisement was watched). Without the form done runs at once, so the player is never
   *  stuck at the finish. */
  void OpenEvaluation(bool allowCollectByAd, std::function<void(bool rewardAdWatched)> done);
  /** The name badges go at the finish, the player's own with the opponents'. */
  void RemoveNameBillboards();
  /** The camera stops following the player at the finish (and drops its effects in a normal race). */
  static void StopCameraFollowing(bool withEffects);
  /** Clears the launch backdrop so the race camera shows. */
  static void RevealRaceScene();
  /** Lets the race form slide out and close, if it is open. */
  void SlideOutRaceForm();

  const bool firstRace;
  MatchLoader match{firstRace};

  framework::ProcedureOwner* owner = nullptr;
  framework::TaskHandle loadMatch;
  framework::TaskHandle leaving;
  bool racing = false;
  bool isRaceEvaluation = false;
  bool loadFailed = false;

 private:
  /** Closes the race forms and removes the match systems. */
  void ReleaseMatch();
  framework::Task<void> LeaveForGarage(bool rewardAdWatched, bool mayShowInterstitial);
  framework::Task<void> OpenEvaluationAsync(bool allowCollectByAd, std::function<void(bool rewardAdWatched)> done);
  /** Closes the results once the garage is on screen under them (or is no longer coming). */
  static framework::Task<void> CloseResultsUnderGarage();
  framework::TaskHandle evaluation;
  // Set when the way back runs without the black mask: the results stay up over the garage's
  // load, so no frame shows neither.
  bool keepResultsUntilGarage = false;
};

}  // namespace game
