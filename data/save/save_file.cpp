#include "data/save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "data/save/save_file_codec.h"
#include "engine/core/log.h"

namespace game {
namespace {
namespace fs = std::filesystem;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename is only durable once the directory entry is on disk too.
void SyncDirectory(const fs::path& directory) {
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

SaveLoadResult SaveFile::Load(const fs::path& path, const SaveSettings::Key& key) {
  SaveLoadResult result;
  std::error_code error;
  if (!fs::exists(path, error)) {
    result.status = error ? SaveLoadResult::Status::Unreadable : SaveLoadResult::Status::Missing;
    if (error) result.problem = error.message();
    return result;
  }
  result.status = SaveLoadResult::Status::Unreadable;
  auto size = fs::file_size(path, error);
  if (error) {
    result.problem = error.message();
    return result;
  }
  if (size > SaveSettings::MaximumFileBytes) {
    result.problem = fmt::format("{0} bytes is too large for a save", size);
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    result.problem = "the file could not be read";
    return result;
  }
  try {
    result.data = SaveFileCodec::Decode(bytes, key, result.corrections);
    result.status = SaveLoadResult::Status::Loaded;
  } catch (const std::exception& e) {
    result.data = PersistenceData{};
    result.corrections.clear();
    result.problem = e.what();
  }
  return result;
}

bool SaveFile::WriteAtomically(const fs::path& path, std::string_view bytes) {
  fs::path temporary = path;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::Error("save: cannot create {0}: {1}", temporary.string(), std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int writeError = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    engine::Log::Error("save: writing {0} failed: {1}; the previous save is kept", temporary.string(),
                       std::strerror(writeError));
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    engine::Log::Error("save: cannot replace {0}: {1}; the previous save is kept", path.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(path.parent_path());
  return true;
}

fs::path SaveFile::KeepBadCopy(const fs::path& path) {
  std::error_code error;
  fs::path copy;
  // Earlier copies are careers too: take the first free name rather than overwrite one.
  for (int n = 0; n < 100; ++n) {
    copy = path;
    copy += n == 0 ? std::string(".bad") : fmt::format(".bad{0}", n);
    if (!fs::exists(copy, error)) break;
  }
  if (fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error)) return copy;
  engine::Log::Error("save: cannot keep a copy of the unusable save {0} as {1}: {2}", path.string(), copy.string(),
                     error.message());
  return {};
}

}  // namespace game
