#include "race/hud/race_hud_types.h"

#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "race/hud/combo_show.h"
#include "race/hud/control_form.h"
#include "race/hud/race_match_form.h"

namespace game {

void RegisterRaceHudTypes() {
  framework::LogicRegistry::Register<ControlForm>("ControlForm");
  framework::LogicRegistry::Register<RaceMatchForm>("RaceMatchForm");
  framework::ComponentRegistry::Register<ComboShow>("ComboShow", [](ComboShow& c, framework::TemplateBinder& b) { c.Bind(b); });
}

}  // namespace game
