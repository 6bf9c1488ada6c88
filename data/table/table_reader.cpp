/*
 * Walks a table file's bytes from front to back, turning them into integers, strings and lists for
 * the row readers. The reads share one offset, so their order must match the file's layout. Each
 * read checks the bytes left before touching them, and bad data throws std::invalid_argument
 * naming the table and position.
 */
#include "data/table/table_reader.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

TableReader::TableReader(std::span<const std::uint8_t> bytes, std::string_view tableName)
    : bytes(bytes), tableName(tableName) {}

void TableReader::Require(std::size_t count, std::string_view what) const {
  if (count > Remaining())
    throw std::invalid_argument(fmt::format("{0}: {1} at byte {2} needs {3} bytes but only {4} are left",
                                            tableName, what, offset, count, Remaining()));
}

std::int32_t TableReader::ReadInt32() {
  Require(4, "int32");
  // Lowest byte first, whatever the machine's own order: 01 02 00 00 gives 1 + 2 * 256 = 513.
  std::uint32_t v = std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
                    std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
  offset += 4;
  return static_cast<std::int32_t>(v);
}

std::string TableReader::ReadString() {
  Require(2, "string length");
  // The length is a signed 16-bit count of bytes, so a string holds at most 32767; zero gives an
  // empty string.
  auto length = static_cast<std::int16_t>(std::uint16_t(bytes[offset]) | std::uint16_t(bytes[offset + 1]) << 8);
  if (length < 0)
    throw std::invalid_argument(fmt::format("{0}: negative string length {1} at byte {2}", tableName, length, offset));
  offset += 2;
  Require(static_cast<std::size_t>(length), "string");
  std::string text(reinterpret_cast<const char*>(bytes.data() + offset), static_cast<std::size_t>(length));
  offset += static_cast<std::size_t>(length);
  return text;
}

int TableReader::ReadCount(std::string_view what, std::size_t minimumBytesEach) {
  std::size_t at = offset;
  std::int32_t count = ReadInt32();
  if (count < 0)
    throw std::invalid_argument(fmt::format("{0}: negative {1} {2} at byte {3}", tableName, what, count, at));
  // Checked before anything is allocated, so a damaged count cannot ask for gigabytes.
  if (minimumBytesEach > 0 && static_cast<std::size_t>(count) > Remaining() / minimumBytesEach)
    throw std::invalid_argument(fmt::format("{0}: {1} {2} at byte {3} does not fit in the {4} bytes left",
                                            tableName, what, count, at, Remaining()));
  return count;
}

std::vector<int> TableReader::ReadIntList() {
  int count = ReadCount("int list count", 4);
  std::vector<int> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values.push_back(ReadInt32());
  return values;
}

std::vector<std::string> TableReader::ReadStringList() {
  // Two bytes is the smallest entry: the length prefix of an empty string.
  int count = ReadCount("string list count", 2);
  std::vector<std::string> values;
  values.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) values.push_back(ReadString());
  return values;
}

// Leftover bytes mean the rows were read with the wrong layout, even if each single read
// succeeded.
void TableReader::ExpectEnd() const {
  if (Remaining() != 0)
    throw std::invalid_argument(fmt::format("{0}: {1} bytes left after the last row at byte {2}; the file does not "
                                            "match the row layout",
                                            tableName, Remaining(), offset));
}

}  // namespace game
