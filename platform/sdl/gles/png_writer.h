#pragma once
// Writes 8-bit RGBA pixels as a PNG file with libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/** rgba holds width x height pixels, rows from the top; false (logged) when the file cannot be written. */
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace platform
