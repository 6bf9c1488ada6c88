#pragma once
// The row layout of every table by file name, so the exporter can turn a human-editable source
// into the file the game's parser reads, and check it with that parser.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace game {

enum class TableFieldKind { Int32, String, IntList, StringList };

struct TableField {
  std::string_view name;
  TableFieldKind kind;
};

struct TableSchema {
  /** "Vehicle" for Table/Vehicle.bytes. */
  std::string_view fileName;
  std::string_view tableName;
  std::vector<TableField> fields;
  /** The game's own parser for this table. */
  void (*parse)(std::span<const std::uint8_t> bytes);

  /** The size of the smallest row the layout allows (empty strings and lists): a file of n bytes
   *  holds at most n / MinimumRowBytes() rows. */
  std::size_t MinimumRowBytes() const;

  /** The seven tables in the order the game loads them. */
  static const std::vector<TableSchema>& All();
  /** The table stored in "Table/" + fileName + ".bytes", or nullptr. */
  static const TableSchema* Find(std::string_view fileName);
  /** The table named tableName ("VehicleTable"), or nullptr. */
  static const TableSchema* FindByTableName(std::string_view tableName);
};

}  // namespace game
