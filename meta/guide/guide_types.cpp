/*
 * Fills two registries with the tutorial's types: the form goes to LogicRegistry, the four lesson
 * elements to ComponentRegistry. Each string has to equal the name the template uses, so renaming
 * a class must leave its string alone.
 */
#include "meta/guide/guide_types.h"

#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "meta/guide/control_guide.h"
#include "meta/guide/guide_form.h"
#include "meta/guide/merge_car_guide.h"
#include "meta/guide/quick_purchase_car_guide.h"
#include "meta/guide/to_race_guide.h"

namespace game {

void RegisterGuideTypes() {
  framework::LogicRegistry::Register<GuideForm>("GuideForm");
  framework::ComponentRegistry::RegisterBound<ControlGuide>("ControlGuide");
  framework::ComponentRegistry::RegisterBound<QuickPurchaseCarGuide>("QuickPurchaseCarGuide");
  framework::ComponentRegistry::RegisterBound<MergeCarGuide>("MergeCarGuide");
  framework::ComponentRegistry::RegisterBound<ToRaceGuide>("ToRaceGuide");
}

}  // namespace game
