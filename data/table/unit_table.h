#pragma once
#include <string>

#include "data/table/data_table.h"

namespace game {

struct UnitRow {
  /** Digit group: 0 below one thousand, 1 thousands, ... */
  int id = 0;
  std::string unitText;
};

/** Unit suffixes of displayed amounts; ids run 0, 1, 2, ... in file order. */
class UnitTable : public DataTable<UnitTable, UnitRow> {
 public:
  static constexpr std::string_view Name = "UnitTable";
  static UnitRow ReadRow(TableReader& reader);
};

}  // namespace game
