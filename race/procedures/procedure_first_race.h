#pragma once
// The player's very first race, straight from the first launch: a gentler match behind the
// loading screen the launch left open, a road that gets shorter once the player is up among the
// leaders, and an evaluation that always leads back to the garage without an advertisement.
#include "race/procedures/race_procedure_base.h"

namespace game {

class ProcedureFirstRace final : public RaceProcedureBase {
 public:
  ProcedureFirstRace() : RaceProcedureBase("ProcedureFirstRace", true) {}

 protected:
  framework::Task<void> LoadMatchAsync() override;
  void RaceEvaluation() override;
  void OnLocalPlayerPlaceChanged(int place) override;
};

}  // namespace game
