#pragma once
// A developer's start (--entrance ProcedureNormalMatchTest): races a normal match again and
// again without the garage. It prepares the game itself, the way the composition layer gives
// it, and after each evaluation clears the match away and loads a new one.
#include <functional>

#include "race/procedures/race_procedure_base.h"

namespace game {

class ProcedureNormalMatchTest final : public RaceProcedureBase {
 public:
  /** prepareGame runs once, on the first entry: settings, tables and the common forms. */
  explicit ProcedureNormalMatchTest(std::function<framework::Task<void>()> prepareGame)
      : RaceProcedureBase("ProcedureNormalMatchTest", false), prepareGame(std::move(prepareGame)) {}

  /** Races loaded so far, this one included. */
  int MatchesLoaded() const { return matchesLoaded; }

 protected:
  framework::Task<void> LoadMatchAsync() override;
  void RaceEvaluation() override;

 private:
  void RestartRace();
  framework::Task<void> RestartRaceAsync();

  std::function<framework::Task<void>()> prepareGame;
  bool prepared = false;
  int matchesLoaded = 0;
};

}  // namespace game
