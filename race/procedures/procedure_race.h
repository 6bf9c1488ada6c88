#pragma once
// Every race after the first: loads a normal match behind the loading screen, lets the cars go,
// shows the evaluation when the player crosses the finish line and, once the player has taken
// the reward, counts the race and goes back to the garage (after an interstitial advertisement
// when one is due).
#include "race/procedures/match_loader.h"
#include "race/procedures/race_procedure_base.h"

namespace game {

class ProcedureRace final : public RaceProcedureBase {
 public:
  ProcedureRace() : RaceProcedureBase("ProcedureRace", false) {}

 protected:
  void BeforeMatchLoad() override;
  void AfterSubscribing() override;
  framework::Task<void> LoadMatchAsync() override;
  void RaceEvaluation() override;
};

}  // namespace game
