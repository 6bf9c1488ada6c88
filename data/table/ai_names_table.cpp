/*
 * Decodes opponent-name rows for DataTable::Parse and draws random picks from the loaded rows with
 * the global generator.
 */
#include "data/table/ai_names_table.h"

#include "engine/core/random.h"

namespace game {

AINamesRow AINamesTable::ReadRow(TableReader& reader) {
  AINamesRow row;
  row.id = reader.ReadInt32();
  row.aiName = reader.ReadString();
  row.region = reader.ReadString();
  return row;
}

int AINamesTable::RandomIndex(int count) { return engine::Random::Global().Range(0, count); }

std::string AINamesTable::GetRandomName() {
  // An empty table has to be refused first, since no index into it would be valid.
  const auto& rows = Rows();
  if (rows.empty()) throw std::out_of_range("AINamesTable has no rows to pick a name from");
  return rows[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(rows.size())))].aiName;
}

}  // namespace game
