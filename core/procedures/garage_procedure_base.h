#pragma once
// What the garage's own screens may ask of the garage procedure. The procedure itself lives in the
// start-up wiring above the features, so the garage form reaches it only through this base.
#include <string>

#include "framework/procedure/procedure_base.h"

namespace game {

class GarageProcedureBase : public framework::ProcedureBase {
 public:
  using framework::ProcedureBase::ProcedureBase;

  /** Fades to black and changes to the race. */
  virtual void EnterRace() = 0;
  /** True once the garage is on screen and playable. */
  virtual bool IsLoaded() const = 0;

  /** The current procedure when it is the garage, otherwise nothing. */
  static GarageProcedureBase* Current();
};

}  // namespace game
