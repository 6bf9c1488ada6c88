#include "race/hud/race_hud_types.h"

#include "framework/templates/logic_registry.h"
#include "race/hud/control_form.h"

namespace game {

void RegisterRaceHudTypes() {
  framework::LogicRegistry::Register<ControlForm>("ControlForm");
}

}  // namespace game
