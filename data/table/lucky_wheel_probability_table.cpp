/*
 * Decodes one wheel-sector row of three int32 values, 12 bytes, in stored order for
 * DataTable::Parse.
 */
#include "data/table/lucky_wheel_probability_table.h"

namespace game {

LuckyWheelProbabilityRow LuckyWheelProbabilityTable::ReadRow(TableReader& reader) {
  LuckyWheelProbabilityRow row;
  row.id = reader.ReadInt32();
  row.diamondSpinWeight = reader.ReadInt32();
  row.adSpinWeight = reader.ReadInt32();
  return row;
}

}  // namespace game
