#pragma once
// The garage: loads its scene, music and main form, adds the notice systems, and hands over to
// the race when the race button is pressed.
#include "core/procedures/garage_procedure_base.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "framework/task/task_scope.h"

namespace game {

class ProcedureMerge final : public GarageProcedureBase {
 public:
  static constexpr const char* SceneName = "Merge/Merge";
  static constexpr int MusicEntry = 5;

  ProcedureMerge() : GarageProcedureBase("ProcedureMerge") {}
  void OnEnter(framework::ProcedureOwner& owner) override;
  void OnLeave(framework::ProcedureOwner& owner, bool isShutdown) override;

  void EnterRace() override;
  /** True once the garage is on screen and playable (its lessons may still be running). */
  bool IsLoaded() const override { return loaded; }

 private:
  framework::Task<void> LoadMergeScene();
  framework::Task<void> EnterRaceRoutine();
  void ReleaseResource();

  framework::ProcedureOwner* owner = nullptr;
  framework::TaskHandle loadMergeScene;
  framework::TaskHandle enterRace;
  framework::TaskScope tasks;  // what runs while the garage is the current procedure
  bool loaded = false;
};

}  // namespace game
