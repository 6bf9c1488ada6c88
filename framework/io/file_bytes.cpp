/*
 * Opens the file at its end to learn the size, then rewinds for a single read; an empty file
 * counts as success.
 */
#include "framework/io/file_bytes.h"

#include <fstream>

namespace framework {

bool ReadFileBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& out) {
  out.clear();
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  std::streamoff size = in.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return size == 0 || static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

}  // namespace framework
