#pragma once
// One state of the game's top-level state machine (launch, garage, race). The ProcedureManager
// owns every procedure for the whole run and calls these in order: OnInit once, then OnEnter /
// OnUpdate / OnLeave each time the procedure becomes current, and OnDestroy once at shutdown.
#include <string>

namespace framework {

class ProcedureManager;
using ProcedureOwner = ProcedureManager;

class ProcedureBase {
 public:
  /** name is the class name the game knows the procedure by, e.g. "ProcedureLaunch". */
  explicit ProcedureBase(std::string name) : name(std::move(name)) {}
  virtual ~ProcedureBase() = default;
  ProcedureBase(const ProcedureBase&) = delete;
  ProcedureBase& operator=(const ProcedureBase&) = delete;

  const std::string& Name() const { return name; }

  virtual void OnInit(ProcedureOwner& /*owner*/) {}
  virtual void OnEnter(ProcedureOwner& /*owner*/) {}
  /** elapsed follows the time scale; realElapsed does not. */
  virtual void OnUpdate(ProcedureOwner& /*owner*/, float /*elapsed*/, float /*realElapsed*/) {}
  /** isShutdown is true when the game ends rather than changing procedure. */
  virtual void OnLeave(ProcedureOwner& /*owner*/, bool /*isShutdown*/) {}
  virtual void OnDestroy(ProcedureOwner& /*owner*/) {}

 private:
  std::string name;
};

}  // namespace framework
