/*
 * Finds the running garage procedure through a checked cast.
 */
#include "core/procedures/garage_procedure_base.h"

#include "framework/framework.h"

namespace game {

GarageProcedureBase* GarageProcedureBase::Current() {
  if (!framework::Framework::Exists()) return nullptr;
  // The cast gives nullptr both for no current procedure and for one of another class.
  return dynamic_cast<GarageProcedureBase*>(framework::Framework::Get().Procedures().CurrentProcedure());
}

}  // namespace game
