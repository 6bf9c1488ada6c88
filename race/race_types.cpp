/*
 * Puts four entity logic classes into the logic registry under fixed string names and lets the
 * booster part register itself, so a template naming one of them finds it only after this call.
 */
#include "race/race_types.h"

#include "framework/templates/logic_registry.h"
#include "race/components/booster/booster_part.h"
#include "race/entities/booster_entity.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"
#include "race/entities/race_coin_entity.h"

namespace game {

void RegisterRaceTypes() {
  framework::LogicRegistry::Register<CarEntity>("CarEntity");
  framework::LogicRegistry::Register<CarModelEntity>("CarModelEntity");
  framework::LogicRegistry::Register<BoosterEntity>("BoosterEntity");
  framework::LogicRegistry::Register<RaceCoinEntity>("RaceCoinEntity");
  BoosterPart::Register();
}

}  // namespace game
