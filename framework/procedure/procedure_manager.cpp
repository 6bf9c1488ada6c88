/*
 * Keeps the list of procedures and a pointer to the current one, and makes every call into a
 * procedure through engine::Guarded. The public templates and name overloads resolve their target
 * with Require before Start or Change runs, so an unknown target throws while the current
 * procedure is still untouched. Start and Change both end in Enter.
 */
#include "framework/procedure/procedure_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "framework/reference/type_name.h"

namespace framework {

ProcedureManager::~ProcedureManager() { Shutdown(); }

void ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> list) {
  if (!procedures.empty()) throw std::logic_error("procedures are already initialised");
  if (list.empty()) throw std::invalid_argument("Initialize needs at least one procedure");
  // All checks come before the list is stored, so a throw leaves the manager empty and Initialize
  // can be called again.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) throw std::invalid_argument(fmt::format("procedure {0} is null", i));
    for (std::size_t j = 0; j < i; ++j) {
      if (list[j]->Name() == list[i]->Name())
        throw std::invalid_argument(fmt::format("two procedures are named {0}", list[i]->Name()));
      // Named references: typeid of a dereference in place reads as a side effect to clang.
      const ProcedureBase& earlier = *list[j];
      const ProcedureBase& later = *list[i];
      if (typeid(earlier) == typeid(later))
        throw std::invalid_argument(fmt::format("two procedures are of class {0}", TypeName(typeid(later))));
    }
  }
  procedures = std::move(list);
  // The whole list is in place by now, so an OnInit can look up any other procedure, though later
  // ones have not had their own OnInit yet.
  for (auto& procedure : procedures)
    engine::Guarded(procedure->Name() + ".OnInit", [&] { procedure->OnInit(*this); });
}

ProcedureBase* ProcedureManager::Find(std::type_index type) const {
  for (const auto& procedure : procedures) {
    const ProcedureBase& candidate = *procedure;
    // Matches the exact class only: asking for a base class does not find a derived procedure.
    if (std::type_index(typeid(candidate)) == type) return procedure.get();
  }
  return nullptr;
}

ProcedureBase* ProcedureManager::Find(std::string_view name) const {
  for (const auto& procedure : procedures)
    if (procedure->Name() == name) return procedure.get();
  return nullptr;
}

ProcedureBase& ProcedureManager::Require(std::type_index type) const {
  if (ProcedureBase* found = Find(type)) return *found;
  throw std::invalid_argument(fmt::format("no procedure of class {0}", TypeName(type)));
}

ProcedureBase& ProcedureManager::Require(std::string_view name) const {
  if (ProcedureBase* found = Find(name)) return *found;
  throw std::invalid_argument(fmt::format("no procedure named {0}", name));
}

void ProcedureManager::Start(ProcedureBase& procedure) {
  if (current) throw std::logic_error(fmt::format("cannot start {0}: {1} is running", procedure.Name(), current->Name()));
  Enter(procedure);
}

void ProcedureManager::Change(ProcedureBase& procedure) {
  if (!current) throw std::logic_error(fmt::format("cannot change to {0}: no procedure is running", procedure.Name()));
  ProcedureBase& leaving = *current;
  // current still points to the leaving procedure here, and its time is not yet reset.
  engine::Guarded(leaving.Name() + ".OnLeave", [&] { leaving.OnLeave(*this, false); });
  Enter(procedure);
}

void ProcedureManager::Enter(ProcedureBase& procedure) {
  current = &procedure;
  currentTime = 0;
  // OnEnter may change procedure again; that nested change completes inside this call.
  engine::Guarded(procedure.Name() + ".OnEnter", [&] { procedure.OnEnter(*this); });
}

void ProcedureManager::Update(float elapsed, float realElapsed) {
  if (!current) return;
  // Added before the call, so a first update of 0.02 seconds already sees 0.02 in
  // CurrentProcedureTime.
  currentTime += elapsed;
  ProcedureBase& running = *current;
  // Formatted on the stack: this runs every frame and should not allocate for its label.
  char where[96];
  // Writes at most 96 characters and cuts the rest; the suffix takes 9, so names up to 87 fit
  // whole.
  auto end = fmt::format_to_n(where, sizeof where, "{0}.OnUpdate", running.Name()).out;
  engine::Guarded(std::string_view(where, static_cast<std::size_t>(end - where)),
                  [&] { running.OnUpdate(*this, elapsed, realElapsed); });
}

void ProcedureManager::Shutdown() {
  if (current) {
    ProcedureBase& leaving = *current;
    // Cleared first, so a ChangeProcedure from this OnLeave throws instead of entering a procedure
    // about to be destroyed.
    current = nullptr;
    engine::Guarded(leaving.Name() + ".OnLeave", [&] { leaving.OnLeave(*this, true); });
  }
  for (auto& procedure : procedures)
    engine::Guarded(procedure->Name() + ".OnDestroy", [&] { procedure->OnDestroy(*this); });
  // With the list empty, a second Shutdown, such as the destructor's, finds nothing to do.
  procedures.clear();
  currentTime = 0;
}

}  // namespace framework
