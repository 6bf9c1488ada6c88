/*
 * Finds the content folder, reads files from it as bytes and hands out the car styles parsed from
 * it.
 */
#pragma once
// Shared by the art tests: the shipped art files from the built content folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "art/car_style.h"

namespace art_test {

inline std::filesystem::path ContentDir() {
  // The environment variable wins over the path compiled in under the same name.
  const char* dir = std::getenv("TY_CONTENT_DIR");
  return dir ? dir : TY_CONTENT_DIR;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  // A file that can't be opened gives an empty vector, not an error, so callers check for
  // emptiness.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

inline const game::CarStyleSet& ShippedStyles() {
  // Parsed on the first call, then shared by reference for the rest of the run.
  static const game::CarStyleSet styles =
      game::CarStyleSet::Parse(ReadBytes(ContentDir() / "Art" / "CarStyles.json"), "CarStyles.json");
  return styles;
}

}  // namespace art_test
