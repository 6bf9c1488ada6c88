/*
 * Ties the garage's classes to the text names by which templates ask for them. Each name here
 * equals its class name but is a separate string, so renaming a class does not change the name a
 * template must use. Until RegisterGarageTypes has run, none of these names has been entered by
 * it.
 */
#include "garage/garage_types.h"
#include "garage/offers/air_drop_gift_box_form.h"

#include "framework/templates/component_registry.h"
#include "framework/templates/logic_registry.h"
#include "garage/effects/ui_particle_view.h"
#include "garage/forms/buy_car_entry.h"
#include "garage/forms/buy_car_form.h"
#include "garage/forms/car_info.h"
#include "garage/forms/car_merge_main_form.h"
#include "garage/forms/multiple_earning_button.h"
#include "garage/forms/quick_buy_button.h"
#include "garage/forms/right_top_buttons.h"
#include "garage/merge/car_merge_slot.h"
#include "garage/merge/merge_controller.h"
#include "garage/merge/propagate_event_trigger.h"
#include "garage/offers/car_unlocked_form.h"
#include "garage/offers/free_diamond_reward_panel.h"
#include "garage/offers/level_up_form.h"
#include "garage/offers/offline_earnings_form.h"

namespace game {

void RegisterGarageTypes() {
  framework::LogicRegistry::Register<CarMergeMainForm>("CarMergeMainForm");
  framework::LogicRegistry::Register<AirDropGiftBoxForm>("AirDropGiftBoxForm");
  framework::LogicRegistry::Register<CarMergeSlot>("CarMergeSlot");
  framework::LogicRegistry::Register<BuyCarForm>("BuyCarForm");
  framework::LogicRegistry::Register<BuyCarEntry>("BuyCarEntry");
  // These two pass their own ReadFields along with the name.
  framework::ComponentRegistry::Register<PropagateEventTrigger>("PropagateEventTrigger", &PropagateEventTrigger::ReadFields);
  framework::ComponentRegistry::Register<UiParticleView>("UiParticleView", &UiParticleView::ReadFields);
  // No reader is passed for these: QuickBuyButton, MultipleEarningButton and RightTopButtons, for
  // example, take their template fields in a Bind method.
  framework::ComponentRegistry::RegisterBound<MergeController>("MergeController");
  framework::ComponentRegistry::RegisterBound<QuickBuyButton>("QuickBuyButton");
  framework::ComponentRegistry::RegisterBound<MultipleEarningButton>("MultipleEarningButton");
  framework::ComponentRegistry::RegisterBound<CarInfo>("CarInfo");
  framework::ComponentRegistry::RegisterBound<RightTopButtons>("RightTopButtons");
  framework::ComponentRegistry::RegisterBound<FreeDiamondRewardPanel>("FreeDiamondRewardPanel");
  // Forms again, so they go to the logic registry like CarMergeMainForm, not to the component
  // registry used just above.
  framework::LogicRegistry::Register<OfflineEarningsForm>("OfflineEarningsForm");
  framework::LogicRegistry::Register<LevelUpForm>("LevelUpForm");
  framework::LogicRegistry::Register<CarUnlockedForm>("CarUnlockedForm");
}

}  // namespace game
