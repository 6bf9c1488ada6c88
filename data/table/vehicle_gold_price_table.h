#pragma once
#include <string>
#include <vector>

#include "data/table/data_table.h"

namespace game {

struct VehicleGoldPriceRow {
  /** Car level. */
  int id = 0;
  /** Price of the first, second, ... car of this level bought. */
  std::vector<std::string> coinPrices;
  /** Added per purchase once the list is used up. */
  std::string priceIncrement;
};

class VehicleGoldPriceTable : public DataTable<VehicleGoldPriceTable, VehicleGoldPriceRow> {
 public:
  static constexpr std::string_view Name = "VehicleGoldPriceTable";
  static VehicleGoldPriceRow ReadRow(TableReader& reader);
};

}  // namespace game
