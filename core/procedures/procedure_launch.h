#pragma once
// The entrance procedure: the start-up sequence, then the first race for a new player or the
// garage for everyone else.
#include "framework/procedure/procedure_base.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"

namespace game {

class ProcedureLaunch final : public framework::ProcedureBase {
 public:
  ProcedureLaunch() : ProcedureBase("ProcedureLaunch") {}
  void OnEnter(framework::ProcedureOwner& owner) override;
  void OnDestroy(framework::ProcedureOwner& owner) override;

 private:
  framework::Task<void> InitGame(framework::ProcedureOwner& owner);
  framework::TaskHandle initGame;
};

}  // namespace game
