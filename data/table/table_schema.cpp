/*
 * Maps each table's file and table name to its field kinds, in file order, and to the parser of
 * its row class. The schemas are built once in All(), and both lookups scan that shared list and
 * hand out pointers into it. A layout here has to name the same kinds in the same order as the
 * matching ReadRow, or an exported file would be read back shifted.
 */
#include "data/table/table_schema.h"

#include "data/table/ai_names_table.h"
#include "data/table/level_table.h"
#include "data/table/lucky_wheel_coin_table.h"
#include "data/table/lucky_wheel_probability_table.h"
#include "data/table/unit_table.h"
#include "data/table/vehicle_gold_price_table.h"
#include "data/table/vehicle_table.h"

namespace game {
namespace {
constexpr auto I = TableFieldKind::Int32;
constexpr auto S = TableFieldKind::String;
constexpr auto IL = TableFieldKind::IntList;
constexpr auto SL = TableFieldKind::StringList;

// Gives T::Parse the plain function-pointer signature of TableSchema::parse; whatever Parse
// returns is dropped.
template <typename T>
void ParseInto(std::span<const std::uint8_t> bytes) {
  T::Parse(bytes);
}
}  // namespace

const std::vector<TableSchema>& TableSchema::All() {
  // Built on the first call and kept until exit, so the pointers the lookups return stay valid.
  static const std::vector<TableSchema> all = {
      {"AINames", AINamesTable::Name, {{"id", I}, {"aiName", S}, {"region", S}}, ParseInto<AINamesTable>},
      {"Level",
       LevelTable::Name,
       {{"id", I}, {"exp", S}, {"coinReward", S}, {"diamondReward", I}, {"auxValue", I}},
       ParseInto<LevelTable>},
      {"Unit", UnitTable::Name, {{"id", I}, {"unitText", S}}, ParseInto<UnitTable>},
      {"Vehicle",
       VehicleTable::Name,
       {{"id", I},
        {"speed", I},
        {"acceleration", I},
        {"mergeExp", S},
        {"idleCoinEarning", S},
        {"iconName", S},
        {"modelName", S},
        {"collideCoinReward", S},
        {"placeCoinReward", S},
        {"maxOfflineSeconds", I},
        {"LowAiLevelRange", IL},
        {"HighAiLevelRange", IL},
        {"quickBuyCarLevel", I},
        {"diamondPrice", I}},
       ParseInto<VehicleTable>},
      {"VehicleGoldPrice",
       VehicleGoldPriceTable::Name,
       {{"id", I}, {"coinPrices", SL}, {"priceIncrement", S}},
       ParseInto<VehicleGoldPriceTable>},
      {"LuckyWheelCoin",
       LuckyWheelCoinTable::Name,
       {{"id", I}, {"coinPrize1", S}, {"coinPrize2", S}, {"coinPrize3", S}},
       ParseInto<LuckyWheelCoinTable>},
      {"LuckyWheelProbability",
       LuckyWheelProbabilityTable::Name,
       {{"id", I}, {"diamondSpinWeight", I}, {"adSpinWeight", I}},
       ParseInto<LuckyWheelProbabilityTable>},
  };
  return all;
}

// Adds the fixed part of each field: a string costs its int16 length and a list its int32 count
// even when empty. Unit gives 4 + 2 = 6, so 20 bytes hold at most 3 rows; VehicleGoldPrice gives 4
// + 4 + 2 = 10.
std::size_t TableSchema::MinimumRowBytes() const {
  std::size_t bytes = 0;
  for (const TableField& field : fields) {
    switch (field.kind) {
      case TableFieldKind::Int32: bytes += 4; break;
      case TableFieldKind::String: bytes += 2; break;
      case TableFieldKind::IntList: bytes += 4; break;
      case TableFieldKind::StringList: bytes += 4; break;
    }
  }
  return bytes;
}

const TableSchema* TableSchema::FindByTableName(std::string_view tableName) {
  for (const auto& schema : All())
    if (schema.tableName == tableName) return &schema;
  return nullptr;
}

const TableSchema* TableSchema::Find(std::string_view fileName) {
  for (const auto& schema : All())
    if (schema.fileName == fileName) return &schema;
  return nullptr;
}

}  // namespace game
