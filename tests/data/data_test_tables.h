/*
 * Fills the shared game tables for tests, either from the shipped files or from a few rows built
 * in memory. Each Set function writes a row count and then its rows through TableWriter, and
 * passes the bytes to the table's own static Parse, so the tests go through the real reader. The
 * write calls must keep the order and types of the file format, because the fields carry no names
 * here.
 */
#pragma once
// Small tables for the rules tests, written in the real file format, and the shipped tables.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/table/level_table.h"
#include "data/table/table_schema.h"
#include "data/table/table_writer.h"
#include "data/table/unit_table.h"
#include "data/table/vehicle_gold_price_table.h"
#include "data/table/vehicle_table.h"

namespace game::testing {

inline std::string ContentDir() {
  // The environment variable wins over the compiled-in macro of the same name, so one binary can
  // run against another content folder. A variable that is set but empty also wins.
  if (const char* dir = std::getenv("TY_CONTENT_DIR")) return dir;
  return TY_CONTENT_DIR;
}

// A file that cannot be opened gives an empty vector; nothing is reported here.
inline std::vector<std::uint8_t> ReadContentFile(const std::string& relative) {
  std::ifstream in(ContentDir() + "/" + relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/** Parses all seven shipped tables. */
inline void LoadShippedTables() {
  for (const auto& schema : TableSchema::All())
    schema.parse(ReadContentFile("Table/" + std::string(schema.fileName) + ".bytes"));
}

inline void SetUnits(const std::vector<std::string>& units) {
  TableWriter w;
  w.WriteInt32(static_cast<int>(units.size()));
  for (std::size_t i = 0; i < units.size(); ++i) {
    // Unit ids follow the list order from 0, unlike levels, which start at 1.
    w.WriteInt32(static_cast<int>(i));
    w.WriteString(units[i]);
  }
  UnitTable::Parse(w.Bytes());
}

/** Level rows with these experience thresholds for levels 1, 2, ... */
inline void SetLevels(const std::vector<std::string>& thresholds) {
  TableWriter w;
  w.WriteInt32(static_cast<int>(thresholds.size()));
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    w.WriteInt32(static_cast<int>(i) + 1);
    w.WriteString(thresholds[i]);
    w.WriteString("100");
    w.WriteInt32(5);
    w.WriteInt32(0);
  }
  LevelTable::Parse(w.Bytes());
}

struct TestVehicle {
  int id;
  int speed;
  int acceleration;
  std::string mergeExp;
};

inline void SetVehicles(const std::vector<TestVehicle>& vehicles) {
  TableWriter w;
  w.WriteInt32(static_cast<int>(vehicles.size()));
  for (const auto& v : vehicles) {
    w.WriteInt32(v.id);
    w.WriteInt32(v.speed);
    w.WriteInt32(v.acceleration);
    w.WriteString(v.mergeExp);
    // From here on each vehicle gets the same filler values; tests vary just the four members of
    // TestVehicle.
    w.WriteString("10");
    w.WriteString("Car01");
    w.WriteString("Car01");
    w.WriteString("1");
    w.WriteString("2");
    w.WriteInt32(3600);
    w.WriteIntList({1, 2});
    w.WriteIntList({2, 3});
    w.WriteInt32(1);
    w.WriteInt32(10);
  }
  VehicleTable::Parse(w.Bytes());
}

struct TestPrice {
  int id;
  std::vector<std::string> coinPrices;
  std::string priceIncrement;
};

inline void SetPrices(const std::vector<TestPrice>& prices) {
  TableWriter w;
  w.WriteInt32(static_cast<int>(prices.size()));
  for (const auto& p : prices) {
    w.WriteInt32(p.id);
    w.WriteStringList(p.coinPrices);
    w.WriteString(p.priceIncrement);
  }
  VehicleGoldPriceTable::Parse(w.Bytes());
}

}  // namespace game::testing
