#pragma once
// A garage-only start for development and bots: the base systems, the garage scene, the tables,
// the common forms and the garage form, with no loading form, SDKs, advertisements or guides.
#include "framework/procedure/procedure_base.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "framework/task/task_scope.h"

namespace game {

class ProcedureMergeTest final : public framework::ProcedureBase {
 public:
  ProcedureMergeTest() : ProcedureBase("ProcedureMergeTest") {}
  void OnEnter(framework::ProcedureOwner& owner) override;
  void OnDestroy(framework::ProcedureOwner& owner) override;
  bool IsLoaded() const { return loaded; }

 private:
  framework::Task<void> InitGame();
  framework::TaskHandle initGame;
  framework::TaskScope tasks;
  bool loaded = false;
};

}  // namespace game
