#pragma once
#include "data/table/data_table.h"

namespace game {

struct LuckyWheelProbabilityRow {
  /** Wheel prize, one row per sector in wheel order. */
  int id = 0;
  /** Relative weight for free and diamond spins. */
  int diamondSpinWeight = 0;
  /** Relative weight for spins paid by an advertisement. */
  int adSpinWeight = 0;
};

class LuckyWheelProbabilityTable : public DataTable<LuckyWheelProbabilityTable, LuckyWheelProbabilityRow> {
 public:
  static constexpr std::string_view Name = "LuckyWheelProbabilityTable";
  static LuckyWheelProbabilityRow ReadRow(TableReader& reader);
};

}  // namespace game
