/*
 * Parses the hexadecimal text of a save key into its bytes, two digits per byte, first pair first.
 */
#include "core/settings/save_key.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {
// Returns 0 to 15, or -1 for a character that is not a hexadecimal digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

SaveKey SaveKey::FromHex(std::string_view text) {
  // This check also keeps the index 2 * i + 1 below within the text.
  if (text.size() != 2 * Size)
    throw std::invalid_argument(fmt::format("a save key is {0} hexadecimal digits, not {1} characters", 2 * Size,
                                            text.size()));
  Bytes bytes{};
  for (std::size_t i = 0; i < Size; ++i) {
    int high = HexDigit(text[2 * i]);
    int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) throw std::invalid_argument("a save key holds only hexadecimal digits");
    // "3f" becomes 3 * 16 + 15 = 63.
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return SaveKey(bytes);
}

}  // namespace game
