/*
 * Decodes one level row for DataTable::Parse; the order of the reads is the file's byte layout.
 */
#include "data/table/level_table.h"

namespace game {

LevelRow LevelTable::ReadRow(TableReader& reader) {
  LevelRow row;
  row.id = reader.ReadInt32();
  row.exp = reader.ReadString();
  row.coinReward = reader.ReadString();
  row.diamondReward = reader.ReadInt32();
  row.auxValue = reader.ReadInt32();
  return row;
}

}  // namespace game
