/*
 * Checks the binary data tables by writing files with TableWriter and parsing them back: field
 * order, damaged input, random picks and the size bound on row counts. The tables are static, so a
 * parse replaces the rows that later calls see, and a test loads its own before reading any. A
 * failed parse throws and must leave the former rows in place. The last test walks the listed
 * schemas instead of naming one table, so a new layout in that list is covered too.
 */
#include <gtest/gtest.h>

#include "data/table/ai_names_table.h"
#include <map>
#include "data/table/table_schema.h"
#include "data/table/table_writer.h"
#include "data/table/vehicle_table.h"
#include "engine/core/random.h"

namespace game {
namespace {

// Builds a two-row file whose numbers derive from the id, so a swapped row or field shows: id 2
// gives speed 200, acceleration 100 and Car02. The writes must follow the order in which
// VehicleTable reads, as the file carries no field names.
std::vector<std::uint8_t> VehicleFile(int firstId, int secondId) {
  TableWriter w;
  w.WriteInt32(2);
  for (int id : {firstId, secondId}) {
    w.WriteInt32(id);
    w.WriteInt32(100 * id);
    w.WriteInt32(50 * id);
    w.WriteString("");  // mergeExp: an empty string takes only its two length bytes
    w.WriteString("123456789012345678901234567890");
    w.WriteString("Car0" + std::to_string(id));
    w.WriteString("Model");
    w.WriteString("7");
    w.WriteString("8");
    w.WriteInt32(7200);
    w.WriteIntList({id, id + 2});
    w.WriteIntList({});  // an empty range still parses; races check it
    w.WriteInt32(1);
    w.WriteInt32(15);
  }
  return w.Bytes();
}

TEST(DataTableTest, ReadsEveryFieldInOrder) {
  VehicleTable::Parse(VehicleFile(1, 2));
  ASSERT_EQ(VehicleTable::Rows().size(), 2u);
  const VehicleRow& row = VehicleTable::Rows()[1];
  EXPECT_EQ(row.id, 2);
  EXPECT_EQ(row.speed, 200);
  EXPECT_EQ(row.acceleration, 100);
  EXPECT_EQ(row.mergeExp, "");
  EXPECT_EQ(row.idleCoinEarning, "123456789012345678901234567890");
  EXPECT_EQ(row.iconName, "Car02");
  EXPECT_EQ(row.modelName, "Model");
  EXPECT_EQ(row.collideCoinReward, "7");
  EXPECT_EQ(row.placeCoinReward, "8");
  EXPECT_EQ(row.maxOfflineSeconds, 7200);
  EXPECT_EQ(row.LowAiLevelRange, (std::vector<int>{2, 4}));
  EXPECT_TRUE(row.HighAiLevelRange.empty());
  EXPECT_EQ(row.quickBuyCarLevel, 1);
  EXPECT_EQ(row.diamondPrice, 15);
  EXPECT_EQ(VehicleTable::RowsById().at(1).iconName, "Car01");
  EXPECT_EQ(VehicleTable::Find(3), nullptr);
  EXPECT_EQ(VehicleTable::MaxCarLevel(), 2);
}

TEST(DataTableTest, EmptyTableHasNoTopLevel) {
  TableWriter w;
  w.WriteInt32(0);
  VehicleTable::Parse(w.Bytes());
  EXPECT_TRUE(VehicleTable::Rows().empty());
  EXPECT_THROW(VehicleTable::MaxCarLevel(), std::out_of_range);
}

TEST(DataTableTest, EveryTruncationFailsAndKeepsTheRowsLoadedBefore) {
  VehicleTable::Parse(VehicleFile(5, 6));
  const std::vector<std::uint8_t> file = VehicleFile(1, 2);
  // Starts at size 0, so even a file without a row count is covered; a prefix must be refused as a
  // whole, not yield the rows that fit.
  for (std::size_t size = 0; size < file.size(); ++size) {
    std::span<const std::uint8_t> prefix(file.data(), size);
    EXPECT_THROW(VehicleTable::Parse(prefix), std::invalid_argument) << size;
  }
  // 6 comes from the first file; 2 would mean that a failed parse had replaced its rows.
  EXPECT_EQ(VehicleTable::MaxCarLevel(), 6);
}

TEST(DataTableTest, RejectsLayoutsTheGameCannotTrust) {
  auto withTail = VehicleFile(1, 2);
  // A single byte after the last row is enough for refusal, so a file must end exactly where its
  // rows do.
  withTail.push_back(0);
  EXPECT_THROW(VehicleTable::Parse(withTail), std::invalid_argument);

  try {
    VehicleTable::Parse(VehicleFile(3, 3));
    FAIL() << "duplicate accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("duplicate id 3"), std::string::npos) << e.what();
  }

  // Damaged counts and lengths are refused before anything is allocated for them.
  TableWriter hugeCount;
  hugeCount.WriteInt32(0x7fffffff);
  EXPECT_THROW(AINamesTable::Parse(hugeCount.Bytes()), std::invalid_argument);
  TableWriter negativeCount;
  negativeCount.WriteInt32(-1);
  EXPECT_THROW(AINamesTable::Parse(negativeCount.Bytes()), std::invalid_argument);
  const std::vector<std::uint8_t> negativeLength = {1, 0, 0, 0, 1, 0, 0, 0, 0xff, 0xff};
  EXPECT_THROW(AINamesTable::Parse(negativeLength), std::invalid_argument);
}

TEST(DataTableTest, RandomNamesComeUniformlyFromTheRows) {
  TableWriter w;
  w.WriteInt32(3);
  for (int i = 0; i < 3; ++i) {
    w.WriteInt32(10 + i);
    w.WriteString(std::string(1, static_cast<char>('A' + i)));
    // Row A has an empty region and the other two have "de"; the picks by region below depend on
    // it.
    w.WriteString(i == 0 ? "" : "de");
  }
  AINamesTable::Parse(w.Bytes());
  // A fixed seed makes the counts repeat from run to run, so the margin of 150 around 3000 / 3 =
  // 1000 does not fail by chance.
  engine::Random::InitState(7);
  std::map<std::string, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[AINamesTable::GetRandomName()];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [name, count] : seen) EXPECT_NEAR(count, 1000, 150) << name;
  // Among the rows whose country is accepted only, uniformly; none accepted gives nothing.
  seen.clear();
  // 2000 draws over the two "de" rows give about 1000 each. The result is dereferenced unchecked,
  // which works only because a matching row exists.
  for (int i = 0; i < 2000; ++i)
    ++seen[AINamesTable::GetRandomRowWithRegion([](const std::string& r) { return r == "de"; })->aiName];
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen.count("A"), 0u) << "a row that tells no country is never picked";
  for (const auto& [name, count] : seen) EXPECT_NEAR(count, 1000, 150) << name;
  EXPECT_EQ(AINamesTable::GetRandomRowWithRegion([](const std::string& r) { return r == "fi"; }), nullptr);

  TableWriter empty;
  empty.WriteInt32(0);
  AINamesTable::Parse(empty.Bytes());
  EXPECT_THROW(AINamesTable::GetRandomName(), std::out_of_range);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A row with the id and empty strings, lists and zero numbers: the smallest the layout allows.
void WriteSmallestRow(TableWriter& w, const TableSchema& schema, int id) {
  // The id goes into the first field, which has to be an Int32 for it to be written; without
  // distinct ids the rows would be refused as duplicates.
  bool first = true;
  for (const TableField& field : schema.fields) {
    switch (field.kind) {
      case TableFieldKind::Int32: w.WriteInt32(first ? id : 0); break;
      case TableFieldKind::String: w.WriteString(""); break;
      case TableFieldKind::IntList: w.WriteIntList({}); break;
      case TableFieldKind::StringList: w.WriteStringList({}); break;
    }
    first = false;
  }
}

TEST(DataTableTest, RowCountsAreBoundedByTheSmallestRowOfEachLayout) {
  for (const TableSchema& schema : TableSchema::All()) {
    SCOPED_TRACE(std::string(schema.tableName));
    // Rows of the smallest size still parse: the bound is never tighter than the layout.
    TableWriter smallest;
    smallest.WriteInt32(3);
    for (int id = 1; id <= 3; ++id) WriteSmallestRow(smallest, schema, id);
    ASSERT_EQ(smallest.Bytes().size(), 4 + 3 * schema.MinimumRowBytes());
    EXPECT_NO_THROW(schema.parse(smallest.Bytes()));

    // One row more than the bytes could hold is refused at the count, before any row is read.
    std::vector<std::uint8_t> tooMany = smallest.Bytes();
    // The count is little-endian and small, so changing its first byte alone turns 3 into 4.
    tooMany[0] = 4;
    try {
      schema.parse(tooMany);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("row count 4 at byte 0 does not fit"), std::string::npos) << e.what();
    }
  }
  const TableSchema* vehicle = TableSchema::FindByTableName(VehicleTable::Name);
  ASSERT_NE(vehicle, nullptr);
  // Six numbers of 4 bytes, six strings of 2 length bytes and two lists of 4 count bytes: 24 + 12
  // + 8 = 44.
  EXPECT_EQ(vehicle->MinimumRowBytes(), 44u);
}

}  // namespace
}  // namespace game
