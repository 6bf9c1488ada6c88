#pragma once
// Reads the compact little-endian table files. Every read is bounds-checked: a file that is
// truncated or whose lengths run past its end fails with a message naming the table and offset.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableReader {
 public:
  TableReader(std::span<const std::uint8_t> bytes, std::string_view tableName);

  std::int32_t ReadInt32();
  /** int16 byte length, then that many bytes of UTF-8. */
  std::string ReadString();
  /** int32 count, then that many int32 values. */
  std::vector<int> ReadIntList();
  /** int32 count, then that many strings. */
  std::vector<std::string> ReadStringList();
  /** A count (rows, list entries) that must be non-negative and fit in what is left. */
  int ReadCount(std::string_view what, std::size_t minimumBytesEach);
  /** Fails when bytes are left after the last row: the file does not match the row layout. */
  void ExpectEnd() const;

  std::size_t Offset() const { return offset; }
  std::size_t Remaining() const { return bytes.size() - offset; }
  const std::string& TableName() const { return tableName; }

 private:
  std::span<const std::uint8_t> bytes;
  std::string tableName;
  std::size_t offset = 0;

  void Require(std::size_t count, std::string_view what) const;
};

}  // namespace game
