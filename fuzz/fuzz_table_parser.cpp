// The table files: the first byte picks one of the seven tables, the rest is its file. Any bytes
// must parse or fail with an argument error, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "data/table/table_schema.h"
#include "data/table/vehicle_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size == 0) return 0;
  const auto& schemas = game::TableSchema::All();
  const game::TableSchema& schema = schemas[bytes[0] % schemas.size()];
  try {
    schema.parse(std::span<const std::uint8_t>(bytes + 1, size - 1));
  } catch (const std::invalid_argument&) {
    return 0;
  }
  if (schema.tableName == game::VehicleTable::Name && !game::VehicleTable::Rows().empty()) game::VehicleTable::MaxCarLevel();
  return 0;
}
