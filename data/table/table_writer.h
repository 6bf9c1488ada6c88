#pragma once
// Writes the table file encoding that TableReader reads: the exporter's output and the way tests
// build table files.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableWriter {
 public:
  void WriteInt32(std::int32_t value);
  /** std::invalid_argument for text longer than the int16 length allows. */
  void WriteString(std::string_view text);
  void WriteIntList(const std::vector<int>& values);
  void WriteStringList(const std::vector<std::string>& values);

  const std::vector<std::uint8_t>& Bytes() const { return bytes; }

 private:
  std::vector<std::uint8_t> bytes;
};

}  // namespace game
