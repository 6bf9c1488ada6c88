#pragma once
// The entrance procedure: the start-up sequence, then the first race for a new player or the
// garage for everyone else.
#include <string>

#include "framework/procedure/procedure_base.h"
#include "framework/task/task.h"
#include "framework/task/task_scheduler.h"
#include "framework/task/task_scope.h"

namespace game {

class ProcedureLaunch final : public framework::ProcedureBase {
 public:
  /** adsMode picks the advertisement provider: "" for the on-screen one, "instant" or "off" for
   *  the scripted one of headless runs. */
  explicit ProcedureLaunch(std::string adsMode = {}) : ProcedureBase("ProcedureLaunch"), adsMode(std::move(adsMode)) {}
  void OnEnter(framework::ProcedureOwner& owner) override;
  void OnDestroy(framework::ProcedureOwner& owner) override;

 private:
  framework::Task<void> InitGame(framework::ProcedureOwner& owner);
  framework::TaskHandle initGame;
  framework::TaskScope tasks;
  std::string adsMode;
};

}  // namespace game
