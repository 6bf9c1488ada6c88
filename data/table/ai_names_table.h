#pragma once
#include <string>

#include "data/table/data_table.h"

namespace game {

struct AINamesRow {
  int id = 0;
  std::string aiName;
};

/** Opponent names, any id. */
class AINamesTable : public DataTable<AINamesTable, AINamesRow> {
 public:
  static constexpr std::string_view Name = "AINamesTable";
  static AINamesRow ReadRow(TableReader& reader);
  /** The name of a uniformly chosen row; std::out_of_range when the table is empty. */
  static std::string GetRandomName();
};

}  // namespace game
