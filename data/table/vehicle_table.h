#pragma once
#include <string>
#include <vector>

#include "data/table/data_table.h"

namespace game {

struct VehicleRow {
  /** Car level; rows ascend and the last is the top car. */
  int id = 0;
  int speed = 0;
  int acceleration = 0;
  /** Experience of a merge that produces this level. */
  std::string mergeExp;
  /** Coins one parked car earns per earning interval. */
  std::string idleCoinEarning;
  std::string iconName;
  std::string modelName;
  /** The race rewards and limits below are read from the row of the highest unlocked level. */
  std::string collideCoinReward;
  std::string placeCoinReward;
  int maxOfflineSeconds = 0;
  std::vector<int> LowAiLevelRange;
  std::vector<int> HighAiLevelRange;
  int quickBuyCarLevel = 0;
  int diamondPrice = 0;
};

class VehicleTable : public DataTable<VehicleTable, VehicleRow> {
 public:
  static constexpr std::string_view Name = "VehicleTable";
  static VehicleRow ReadRow(TableReader& reader);
  /** The id of the last row; std::out_of_range for an empty table. */
  static int MaxCarLevel();
};

}  // namespace game
