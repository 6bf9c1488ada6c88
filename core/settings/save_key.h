#pragma once
// The five bytes the save file is combined with. They come from the save file setting and must
// stay the same for reading and writing; formatting or streaming a key prints "***", so it never
// reaches a log by accident. Only Reveal() gives the bytes, to the codec.
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace game {

class SaveKey {
 public:
  static constexpr std::size_t Size = 5;
  using Bytes = std::array<std::uint8_t, Size>;

  constexpr SaveKey() = default;
  constexpr explicit SaveKey(const Bytes& bytes) : bytes(bytes) {}

  /** Exactly ten hexadecimal digits, either case; std::invalid_argument otherwise. The message
   *  never repeats the text, which may be the key. */
  static SaveKey FromHex(std::string_view text);

  const Bytes& Reveal() const { return bytes; }
  bool operator==(const SaveKey&) const = default;

 private:
  Bytes bytes{};
};

inline std::ostream& operator<<(std::ostream& out, const SaveKey&) { return out << "***"; }

}  // namespace game

template <>
struct fmt::formatter<game::SaveKey> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(const game::SaveKey&, FormatContext& ctx) const {
    return fmt::formatter<std::string_view>::format("***", ctx);
  }
};
