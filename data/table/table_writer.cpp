/*
 * Appends values to one growing byte buffer, low byte first, with strings and lists preceded by
 * their length or count.
 */
#include "data/table/table_writer.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

void TableWriter::WriteInt32(std::int32_t value) {
  // Shifting the unsigned form keeps the two's complement bits: -2 becomes FE FF FF FF.
  auto v = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
}

void TableWriter::WriteString(std::string_view text) {
  // Checked before anything is appended, so an overlong text leaves the buffer unchanged. A
  // 300-byte text starts with 2C 01.
  if (text.size() > 32767)
    throw std::invalid_argument(fmt::format("a table string holds at most 32767 bytes, not {0}", text.size()));
  auto length = static_cast<std::uint16_t>(text.size());
  bytes.push_back(static_cast<std::uint8_t>(length));
  bytes.push_back(static_cast<std::uint8_t>(length >> 8));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void TableWriter::WriteIntList(const std::vector<int>& values) {
  WriteInt32(static_cast<std::int32_t>(values.size()));
  for (int v : values) WriteInt32(v);
}

void TableWriter::WriteStringList(const std::vector<std::string>& values) {
  WriteInt32(static_cast<std::int32_t>(values.size()));
  for (const auto& v : values) WriteString(v);
}

}  // namespace game
