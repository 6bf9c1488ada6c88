// Amount texts from tables and saves: parsing any bytes gives a number or an argument error; a
// parsed number prints back to its canonical text and formats or reports a missing unit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/big_number/big_number_utility.h"
#include "data/table/table_writer.h"
#include "data/table/unit_table.h"

namespace {
void LoadUnits() {
  game::TableWriter w;
  const char* units[] = {"", "K", "M", "B", "T", "aa", "ab", "ac", "ad", "ae"};
  w.WriteInt32(10);
  for (int i = 0; i < 10; ++i) {
    w.WriteInt32(i);
    w.WriteString(units[i]);
  }
  game::UnitTable::Parse(w.Bytes());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace game;
  static const bool loaded = (LoadUnits(), true);
  (void)loaded;
  if (size < 4) return 0;
  float factor = 0;
  std::memcpy(&factor, bytes, sizeof factor);
  std::string_view text(reinterpret_cast<const char*>(bytes) + 4, size - 4);
  BigInteger value;
  try {
    value = BigNumberUtility::ParseBigInteger(text);
  } catch (const std::invalid_argument&) {
    return 0;
  }
  if (BigNumberUtility::ParseBigInteger(value.get_str()) != value) __builtin_trap();
  try {
    BigNumberUtility::FormatBigInteger(value);
  } catch (const std::out_of_range&) {
  }
  try {
    BigNumberUtility::MultiplyByFloat(value, factor);
    if (value != 0) BigNumberUtility::Ratio(value * 7, value);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
