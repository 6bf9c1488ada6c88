/*
 * Reads a vehicle row field by field and reports the top car level. The reads carry no field
 * names, so their order must stay that of the file and of the Vehicle schema.
 */
#include "data/table/vehicle_table.h"

namespace game {

VehicleRow VehicleTable::ReadRow(TableReader& reader) {
  VehicleRow row;
  row.id = reader.ReadInt32();
  row.speed = reader.ReadInt32();
  row.acceleration = reader.ReadInt32();
  row.mergeExp = reader.ReadString();
  row.idleCoinEarning = reader.ReadString();
  row.iconName = reader.ReadString();
  row.modelName = reader.ReadString();
  row.collideCoinReward = reader.ReadString();
  row.placeCoinReward = reader.ReadString();
  row.maxOfflineSeconds = reader.ReadInt32();
  row.LowAiLevelRange = reader.ReadIntList();
  row.HighAiLevelRange = reader.ReadIntList();
  row.quickBuyCarLevel = reader.ReadInt32();
  row.diamondPrice = reader.ReadInt32();
  return row;
}

int VehicleTable::MaxCarLevel() {
  // back() on an empty vector is undefined, hence the throw. The last id is the highest only
  // because rows ascend.
  if (Rows().empty()) throw std::out_of_range("VehicleTable has no rows, so there is no highest car level");
  return Rows().back().id;
}

}  // namespace game
