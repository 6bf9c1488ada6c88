#pragma once
// The common shape of the balance tables: rows in file order and rows by their first field, read
// once at start-up and read-only afterwards. TTable supplies Name (for messages) and ReadRow.
#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/table/table_reader.h"
#include "data/table/table_schema.h"

namespace game {

template <typename TTable, typename TRow>
class DataTable {
 public:
  using Row = TRow;

  /** Replaces the rows with those of a table file. A bad file throws and leaves the old rows. */
  static void Parse(std::span<const std::uint8_t> bytes) {
    TableReader reader(bytes, TTable::Name);
    // The row count is checked against the smallest row the layout allows before anything is
    // reserved, so a damaged count cannot ask for more rows than the file could hold.
    const TableSchema* schema = TableSchema::FindByTableName(TTable::Name);
    int count = reader.ReadCount("row count", schema ? schema->MinimumRowBytes() : sizeof(std::int32_t));
    std::vector<TRow> parsed;
    std::unordered_map<int, TRow> parsedById;
    parsed.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      TRow row = TTable::ReadRow(reader);
      if (!parsedById.emplace(row.id, row).second)
        throw std::invalid_argument(fmt::format("{0}: duplicate id {1} in row {2}", TTable::Name, row.id, i));
      parsed.push_back(std::move(row));
    }
    reader.ExpectEnd();
    rows = std::move(parsed);
    rowsById = std::move(parsedById);
  }
  static void Parse(std::string_view bytes) {
    Parse(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  }

  static const std::vector<TRow>& Rows() { return rows; }
  static const std::unordered_map<int, TRow>& RowsById() { return rowsById; }
  /** The row with this id, or nullptr. */
  static const TRow* Find(int id) {
    auto it = rowsById.find(id);
    return it == rowsById.end() ? nullptr : &it->second;
  }
  /** Back to no rows (tests). */
  static void Clear() {
    rows.clear();
    rowsById.clear();
  }

 private:
  static inline std::vector<TRow> rows;
  static inline std::unordered_map<int, TRow> rowsById;
};

}  // namespace game
