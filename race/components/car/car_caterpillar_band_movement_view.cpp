/*
 * Adds up the distance-based texture offset and writes it to each tread band's material. The
 * offset lives in this component, so all bands share one value.
 */
#include "race/components/car/car_caterpillar_band_movement_view.h"

#include "race/components/car/car_movement_property.h"
#include "race/components/car/car_utility.h"
#include "race/entities/car_entity.h"
#include "race/entities/car_model_entity.h"

namespace game {

void CarCaterpillarBandMovementView::OnEntityUpdate(float elapsed, float) {
  CarEntity* car = OwnerLogic();
  CarMovementProperty* movement = CarUtility::Movement(*car);
  CarModelEntity* model = CarUtility::Model(*car);
  if (!movement || !model) return;
  // Scaled by elapsed time: speed 20 over 0.02 seconds adds 0.08.
  bandOffset += movement->currentForwardSpeed * elapsed * 0.2f;
  for (engine::MeshRenderer* band : model->caterpillarBandMeshRenderers)
    if (band)
      if (auto material = band->GetMaterial()) material->SetTextureOffset("_MainTex", {0, bandOffset});
}

}  // namespace game
