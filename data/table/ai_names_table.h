#pragma once
#include <string>

#include "data/table/data_table.h"

namespace game {

struct AINamesRow {
  int id = 0;
  std::string aiName;
  /** The lower-case country code the name comes from; empty when the table does not tell. */
  std::string region;
};

/** Opponent names with their countries, any id. */
class AINamesTable : public DataTable<AINamesTable, AINamesRow> {
 public:
  static constexpr std::string_view Name = "AINamesTable";
  static AINamesRow ReadRow(TableReader& reader);
  /** The name of a uniformly chosen row; std::out_of_range when the table is empty. */
  static std::string GetRandomName();
  /** A uniformly chosen row among those whose region the predicate accepts; nothing when none
   *  does. */
  template <typename Accept>
  static const AINamesRow* GetRandomRowWithRegion(Accept accept);

 private:
  static int RandomIndex(int count);
};

template <typename Accept>
const AINamesRow* AINamesTable::GetRandomRowWithRegion(Accept accept) {
  int count = 0;
  for (const auto& row : Rows()) count += !row.region.empty() && accept(row.region) ? 1 : 0;
  if (count == 0) return nullptr;
  int pick = RandomIndex(count);
  for (const auto& row : Rows())
    if (!row.region.empty() && accept(row.region) && pick-- == 0) return &row;
  return nullptr;
}

}  // namespace game
