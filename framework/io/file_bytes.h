#pragma once
// Whole-file reads for the loaders: the size first, then one read into the buffer.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace framework {

/** Reads all of file into out (emptied first). False when it cannot be opened or read. */
bool ReadFileBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& out);

}  // namespace framework
