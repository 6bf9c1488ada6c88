#pragma once
#include <string>

#include "data/table/data_table.h"

namespace game {

struct LevelRow {
  int id = 0;
  /** Experience from this player level to the next, decimal. */
  std::string exp;
  /** Level-up rewards. */
  std::string coinReward;
  int diamondReward = 0;
  int auxValue = 0;
};

/** Player levels; the row count also bounds the level. */
class LevelTable : public DataTable<LevelTable, LevelRow> {
 public:
  static constexpr std::string_view Name = "LevelTable";
  static LevelRow ReadRow(TableReader& reader);
};

}  // namespace game
