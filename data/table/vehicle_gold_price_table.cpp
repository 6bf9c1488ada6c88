/*
 * Reads one price row in file order: id, counted price list, increment; prices stay text.
 */
#include "data/table/vehicle_gold_price_table.h"

namespace game {

VehicleGoldPriceRow VehicleGoldPriceTable::ReadRow(TableReader& reader) {
  VehicleGoldPriceRow row;
  row.id = reader.ReadInt32();
  row.coinPrices = reader.ReadStringList();
  row.priceIncrement = reader.ReadString();
  return row;
}

}  // namespace game
