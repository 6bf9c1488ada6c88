#pragma once
// A string that must never reach a log: SDK application keys and developer keys. Formatting or
// streaming it prints "***"; only Reveal() gives the value, at the one place that hands it on.
#include <fmt/format.h>
#include <ostream>
#include <string>
#include <utility>

#include "framework/serialization/json_reader.h"

namespace framework {

class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value(std::move(value)) {}

  /** The real value, for the SDK call that needs it. */
  const std::string& Reveal() const { return value; }
  bool Empty() const { return value.empty(); }
  bool operator==(const Secret&) const = default;

 private:
  std::string value;
};

inline std::ostream& operator<<(std::ostream& out, const Secret&) { return out << "***"; }

/** Secrets are plain strings in the asset. */
inline void ReadJsonValue(const nlohmann::json& v, Secret& out, const JsonValueContext& w) {
  std::string value;
  json_detail::ReadScalar(v, value, w);
  out = Secret(std::move(value));
}

}  // namespace framework

template <>
struct fmt::formatter<framework::Secret> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(const framework::Secret&, FormatContext& ctx) const {
    return fmt::formatter<std::string_view>::format("***", ctx);
  }
};
