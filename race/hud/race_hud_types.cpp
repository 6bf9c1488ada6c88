/*
 * Ties the names written in the race HUD's templates to the classes that implement them. The
 * strings are lookup keys, so renaming a class leaves them unchanged, while changing a string
 * means changing the templates that use it.
 */
#include "race/hud/race_hud_types.h"

#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "race/hud/combo_show.h"
#include "race/hud/control_form.h"
#include "race/hud/first_place_billboard_entity.h"
#include "race/hud/match_evaluation_form.h"
#include "race/hud/name_billboard_entity.h"
#include "race/hud/race_match_form.h"
#include "race/hud/rank_entry.h"
#include "race/hud/world_progress.h"

namespace game {

void RegisterRaceHudTypes() {
  framework::LogicRegistry::Register<ControlForm>("ControlForm");
  framework::LogicRegistry::Register<RaceMatchForm>("RaceMatchForm");
  framework::LogicRegistry::Register<MatchEvaluationForm>("MatchEvaluationForm");
  framework::LogicRegistry::Register<RankEntry>("RankEntry");
  framework::LogicRegistry::Register<NameBillboardEntity>("NameBillboardEntity");
  framework::LogicRegistry::Register<FirstPlaceBillboardEntity>("FirstPlaceBillboardEntity");
  // These are components within a template rather than its logic; RaceMatchForm, for one, receives
  // its ComboShow as a bound field.
  framework::ComponentRegistry::RegisterBound<WorldProgress>("WorldProgress");
  framework::ComponentRegistry::RegisterBound<ComboShow>("ComboShow");
}

}  // namespace game
