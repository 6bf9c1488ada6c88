#pragma once
// Runs exactly one procedure at a time. A change leaves the current procedure and enters the
// next at once, also when asked from inside OnEnter or OnUpdate: the caller simply finds itself
// no longer current when it returns. Exceptions from a procedure are logged, never passed on.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/procedure/procedure_base.h"

namespace framework {

class ProcedureManager {
 public:
  ProcedureManager() = default;
  ProcedureManager(const ProcedureManager&) = delete;
  ProcedureManager& operator=(const ProcedureManager&) = delete;
  ~ProcedureManager();

  /** Takes the game's procedures and calls OnInit on each. Throws std::invalid_argument for an
   *  empty list, a null entry or two procedures of the same name or class. */
  void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
  bool Initialized() const { return !procedures.empty(); }

  /** Enters the first procedure. Throws std::invalid_argument for an unknown procedure and
   *  std::logic_error when one is already running. */
  template <typename T>
  void StartProcedure() {
    Start(Require(typeid(T)));
  }
  void StartProcedure(std::string_view name) { Start(Require(name)); }

  /** Leaves the current procedure and enters the named one, before returning. */
  template <typename T>
  void ChangeProcedure() {
    Change(Require(typeid(T)));
  }
  void ChangeProcedure(std::string_view name) { Change(Require(name)); }

  /** The running procedure, or null before the start and after shutdown. */
  ProcedureBase* CurrentProcedure() const { return current; }
  /** Scaled seconds since the current procedure was entered. */
  float CurrentProcedureTime() const { return currentTime; }

  template <typename T>
  bool HasProcedure() const {
    return Find(typeid(T)) != nullptr;
  }
  bool HasProcedure(std::string_view name) const { return Find(name) != nullptr; }
  /** The procedure of exactly class T, or null. */
  template <typename T>
  T* GetProcedure() const {
    return static_cast<T*>(Find(typeid(T)));
  }
  ProcedureBase* GetProcedure(std::string_view name) const { return Find(name); }

  /** Updates the current procedure; nothing before the start. */
  void Update(float elapsed, float realElapsed);
  /** Leaves the current procedure (isShutdown true), then destroys all of them in order. */
  void Shutdown();

 private:
  ProcedureBase* Find(std::type_index type) const;
  ProcedureBase* Find(std::string_view name) const;
  ProcedureBase& Require(std::type_index type) const;
  ProcedureBase& Require(std::string_view name) const;
  void Start(ProcedureBase& procedure);
  void Change(ProcedureBase& procedure);
  void Enter(ProcedureBase& procedure);

  std::vector<std::unique_ptr<ProcedureBase>> procedures;
  ProcedureBase* current = nullptr;
  float currentTime = 0;
};

}  // namespace framework
