#pragma once
// Counts read from a setting that size memory or time (track pieces, boosters, opponents) are
// bounded where they are read: a hand-edited 2,000,000,000 is a clear load error naming the file
// and the field, not gigabytes reserved or a race that never ends.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "framework/serialization/json_reader.h"

namespace game {

/** Reads the optional field name into out; a value outside low..high throws std::invalid_argument. */
template <typename T>
void ReadBoundedField(framework::JsonFieldReader& reader, std::string_view name, T& out, T low, T high) {
  T value = out;
  if (!reader.Field(name, value)) return;
  if (value < low || value > high)
    framework::JsonValueContext{reader.Context(), std::string(name)}.Fail(
        fmt::format("between {0} and {1}, not {2}", low, high, value));
  out = value;
}

}  // namespace game
