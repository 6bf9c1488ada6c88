/*
 * Decodes one coin-prize row for DataTable::Parse; the reads must follow the order of the stored
 * fields.
 */
#include "data/table/lucky_wheel_coin_table.h"

namespace game {

LuckyWheelCoinRow LuckyWheelCoinTable::ReadRow(TableReader& reader) {
  LuckyWheelCoinRow row;
  row.id = reader.ReadInt32();
  row.coinPrize1 = reader.ReadString();
  row.coinPrize2 = reader.ReadString();
  row.coinPrize3 = reader.ReadString();
  return row;
}

}  // namespace game
