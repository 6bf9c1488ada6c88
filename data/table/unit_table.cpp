/*
 * Reads one unit row: the int32 id, then its text.
 */
#include "data/table/unit_table.h"

namespace game {

UnitRow UnitTable::ReadRow(TableReader& reader) {
  UnitRow row;
  row.id = reader.ReadInt32();
  row.unitText = reader.ReadString();
  return row;
}

}  // namespace game
