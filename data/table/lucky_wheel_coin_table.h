#pragma once
#include <string>

#include "data/table/data_table.h"

namespace game {

struct LuckyWheelCoinRow {
  /** Highest unlocked car level of the player. */
  int id = 0;
  std::string coinPrize1;
  std::string coinPrize2;
  std::string coinPrize3;
};

class LuckyWheelCoinTable : public DataTable<LuckyWheelCoinTable, LuckyWheelCoinRow> {
 public:
  static constexpr std::string_view Name = "LuckyWheelCoinTable";
  static LuckyWheelCoinRow ReadRow(TableReader& reader);
};

}  // namespace game
