/*
 * Registers the pack button's logic under the name that templates give for it.
 */
#include "services/store/store_types.h"

#include "framework/templates/logic_registry.h"
#include "services/store/goods_purchase_button.h"

namespace game {

void RegisterStoreTypes() { framework::LogicRegistry::Register<GoodsPurchaseButton>("GoodsPurchaseButton"); }

}  // namespace game
