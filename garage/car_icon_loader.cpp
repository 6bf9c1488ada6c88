#include "garage/car_icon_loader.h"

#include "core/assets/asset_utility.h"
#include "data/table/vehicle_table.h"

namespace game {

bool CarIconLoader::Load(int level, Arrived onArrived) {
  Release();
  const VehicleRow* row = VehicleTable::Find(level);
  if (!row) return false;
  // The request is cancelled whenever this loader lets go, so the callback never outlives it.
  const int id = AssetUtility::LoadSprite("Car/" + row->iconName,
                                          [this, arrived = std::move(onArrived)](std::shared_ptr<SpriteAsset> asset) {
                                            requestId = -1;
                                            if (!asset) return;
                                            sprite = std::move(asset);
                                            if (arrived) arrived(sprite);
                                          });
  // An icon already at hand arrives inside the call; only a load still on its way is kept.
  requestId = AssetUtility::IsLoading(id) ? id : -1;
  return true;
}

bool CarIconLoader::Release() {
  if (requestId >= 0) AssetUtility::CancelLoad(requestId);
  requestId = -1;
  if (!sprite) return false;
  AssetUtility::UnloadAsset(sprite);
  sprite = nullptr;
  return true;
}

}  // namespace game
