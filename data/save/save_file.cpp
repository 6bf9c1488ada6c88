/*
 * Loads a save into a record and replaces it on disk so that an interrupted write leaves the
 * previous save whole. Loading looks at existence and size before reading and decoding, and a
 * decoding failure comes back as a status and a text. Writing fills a separate temporary beside
 * the save, syncs and closes it, and only then renames it over the save. Left-over temporaries and
 * numbered copies of unusable saves are found again by file name alone, so the code that builds
 * those names and the code that scans for them must agree. The calls share no state except a
 * counter that keeps temporary names apart.
 */
#include "data/save/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "data/save/save_file_codec.h"
#include "engine/app/persistent_storage.h"
#include "engine/core/log.h"

namespace game {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kBadSuffix = ".bad";

// One write may take only part of the bytes, so the loop drops what was taken and goes on with the
// rest; a signal before anything was written just repeats the call. On false, errno still holds
// the reason for the caller's log.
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

SaveLoadResult SaveFile::Load(const fs::path& path, const SaveSettings::Key& key, std::uintmax_t maximumBytes) {
  SaveLoadResult result;
  std::error_code error;
  if (!fs::exists(path, error)) {
    // exists also answers false when the path could not be examined. Only a false without an error
    // means there is no save; otherwise a player's save could pass for a new start.
    result.status = error ? SaveLoadResult::Status::Unreadable : SaveLoadResult::Status::Missing;
    if (error) result.problem = error.message();
    return result;
  }
  // Set ahead of the checks below, so each early return reports Unreadable; only a completed
  // decode changes it to Loaded.
  result.status = SaveLoadResult::Status::Unreadable;
  auto size = fs::file_size(path, error);
  if (error) {
    result.problem = error.message();
    return result;
  }
  if (size > maximumBytes) {
    result.problem = fmt::format("{0} bytes is too large for a save (at most {1})", size, maximumBytes);
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading to the end sets eof, which is the normal outcome here; a stream that is neither good
  // nor at its end stopped early.
  if (!in.good() && !in.eof()) {
    result.problem = "the file could not be read";
    return result;
  }
  try {
    result.data = SaveFileCodec::Decode(bytes, key, result.corrections);
    result.status = SaveLoadResult::Status::Loaded;
  } catch (const std::exception& e) {
    // Decode may have noted corrections before it threw, so both outputs go back to their defaults
    // and only the problem text remains.
    result.data = PersistenceData{};
    result.corrections.clear();
    result.problem = e.what();
  }
  return result;
}

bool SaveFile::WriteAtomically(const fs::path& path, std::string_view bytes, std::uintmax_t maximumBytes,
                               const std::function<void()>& beforeRename) {
  if (bytes.size() > maximumBytes) {
    engine::Log::Error("save: not writing {0}: the record takes {1} bytes, more than the {2} a save may hold; the "
                       "previous save is kept",
                       path.string(), bytes.size(), maximumBytes);
    return false;
  }
  // A name of its own per write: two writers never truncate or rename each other's half-written
  // file, even where the data folder lock is not honoured.
  static std::atomic<unsigned> writeCount{0};
  fs::path temporary = path;
  temporary += fmt::format(".{0}-{1}{2}", ::getpid(), writeCount.fetch_add(1), kTemporarySuffix);
  // O_EXCL makes an existing file of that name an error instead of something to truncate.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::Error("save: cannot create {0}: {1}; the previous save is kept", temporary.string(),
                       std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Taken before close, which may overwrite the errno of a failed write or fsync. The close stands
  // first in its condition so that it runs even after such a failure.
  int writeError = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    engine::Log::Error("save: writing {0} failed: {1}; the previous save is kept", temporary.string(),
                       std::strerror(writeError));
    ::unlink(temporary.c_str());
    return false;
  }
  // At this point the new bytes are complete and synced, while path still holds the previous save.
  if (beforeRename) beforeRename();
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    engine::Log::Error("save: cannot replace {0}: {1}; the previous save is kept", path.string(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  SyncDirectory(path.parent_path());
  engine::PersistentStorage::NotifyWritten();
  return true;
}

// Goes by name alone and cannot tell an abandoned temporary from one being written, so it must run
// while no write to path is in progress. For a save named "a", "a.812-0.tmp" matches, while "a"
// itself and "a.bad1" do not.
void SaveFile::RemoveStaleTemporaries(const fs::path& path) {
  std::error_code error;
  const std::string prefix = path.filename().string() + ".";
  fs::directory_iterator it(path.parent_path().empty() ? fs::path(".") : path.parent_path(), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || !name.starts_with(prefix) || !name.ends_with(kTemporarySuffix)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError))
      engine::Log::Info("save: removed {0}, left by a write that did not finish", it->path().string());
  }
}

namespace {
// Every file named like a copy, with its number, oldest first.
std::vector<std::pair<std::uint64_t, fs::path>> CopiesNamedLike(const fs::path& path) {
  std::vector<std::pair<std::uint64_t, fs::path>> copies;
  std::error_code error;
  const std::string prefix = path.filename().string() + std::string(kBadSuffix);
  fs::directory_iterator it(path.parent_path().empty() ? fs::path(".") : path.parent_path(), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    std::string_view digits = std::string_view(name).substr(prefix.size());
    std::uint64_t index = 0;
    if (!digits.empty()) {
      auto [end, parseError] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // A copy's number has one spelling: no digits is 0, then 1, 2 and so on. "bad0", "bad01" and
      // "bad2x" are skipped, as is a number too large for 64 bits.
      if (parseError != std::errc() || end != digits.data() + digits.size() || digits.front() == '0') continue;
    }
    copies.emplace_back(index, it->path());
  }
  // Pairs compare by number first, so copy 10 comes after copy 9, which sorting by name would not
  // give.
  std::sort(copies.begin(), copies.end());
  return copies;
}

bool IsEmptyFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && fs::file_size(path, error) == 0 && !error;
}
}  // namespace

std::vector<std::pair<std::uint64_t, fs::path>> SaveFile::BadCopies(const fs::path& path) {
  auto copies = CopiesNamedLike(path);
  // An empty copy (left by a disk that was full) holds nothing of a career and never takes the
  // place of one.
  std::erase_if(copies, [](const auto& copy) { return IsEmptyFile(copy.second); });
  return copies;
}

// Returns the new copy's path, or an empty path when copying failed; path itself stays in place
// either way. With copies 0, 4 and 5 and keep 3, the new one is 6 and copy 0 is dropped.
fs::path SaveFile::KeepBadCopy(const fs::path& path, std::size_t keep) {
  // Empty copies hold nothing: they go first, so they are neither counted nor in the way of a number.
  for (const auto& [index, copy] : CopiesNamedLike(path)) {
    std::error_code removeError;
    if (IsEmptyFile(copy) && fs::remove(copy, removeError))
      engine::Log::Info("save: removed the empty copy {0}", copy.string());
  }
  auto copies = BadCopies(path);
  // Each copy takes the number after the newest one, so no copy is ever overwritten.
  std::uint64_t index = copies.empty() ? 0 : copies.back().first + 1;
  fs::path copy = path;
  copy += index == 0 ? std::string(kBadSuffix) : fmt::format("{0}{1}", kBadSuffix, index);
  std::error_code error;
  if (!fs::copy_file(path, copy, fs::copy_options::none, error)) {
    engine::Log::Error("save: cannot keep a copy of the unusable save {0} as {1}: {2}", path.string(), copy.string(),
                       error ? error.message() : std::string("the copy exists"));
    // A copy cut short (a full disk) is no copy: it must not count as one later.
    std::error_code removeError;
    // After file_exists the file there is not the one this call began, so it is left alone.
    if (error && error != std::errc::file_exists) fs::remove(copy, removeError);
    return {};
  }
  copies.emplace_back(index, copy);
  // The new copy is last in the list, so keeping at least one means it survives even when keep is
  // 0.
  keep = std::max<std::size_t>(keep, 1);
  // Adding keep to i avoids subtracting it from an unsigned size: with 2 copies and keep 3, the
  // difference would wrap to a huge count and remove both.
  for (std::size_t i = 0; i + keep < copies.size(); ++i) {
    std::error_code removeError;
    fs::remove(copies[i].second, removeError);
    if (removeError)
      engine::Log::Warning("save: cannot drop the old copy {0}: {1}", copies[i].second.string(), removeError.message());
    else
      engine::Log::Warning("save: dropped the oldest copy of an unusable save, {0}; the newest {1} are kept",
                           copies[i].second.string(), keep);
  }
  return copy;
}

}  // namespace game
