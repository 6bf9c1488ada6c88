#pragma once
// Reading and writing the save file on disk. Writing never leaves a half-written save behind, and
// a file that could not be used is copied aside before it is replaced, so one bad byte never
// silently costs a player the career.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "data/save/persistence_data.h"
#include "data/save/save_settings.h"

namespace game {

struct SaveLoadResult {
  enum class Status {
    /** No save yet: a new player. */
    Missing,
    Loaded,
    /** The file could not be read, decoded or parsed: data holds the defaults. */
    Unreadable,
  };
  Status status = Status::Missing;
  PersistenceData data;
  /** Why the file was unreadable. */
  std::string problem;
  /** Values that had to be replaced while loading. */
  std::vector<std::string> corrections;

  /** The file on disk holds something the loaded record does not: keep a copy of it. */
  bool NeedsBadCopy() const { return status == Status::Unreadable || !corrections.empty(); }
};

class SaveFile {
 public:
  /** A file larger than maximumBytes is refused as unreadable. */
  static SaveLoadResult Load(const std::filesystem::path& path, const SaveSettings::Key& key,
                             std::uintmax_t maximumBytes = SaveSettings::MaximumFileBytes);
  /** Writes a temporary file beside path, flushes it to disk and renames it over path. On failure
   *  the old file stays, the failure is logged and false is returned. Bytes the reader would refuse
   *  as too large are never written. */
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes,
                              std::uintmax_t maximumBytes = SaveSettings::MaximumFileBytes,
                              const std::function<void()>& beforeRename = {});
  /** Deletes temporary files of writes that never finished (a crash between writing and renaming).
   *  Only the process holding the data folder may call it. */
  static void RemoveStaleTemporaries(const std::filesystem::path& path);
  /** Copies the file to path + ".bad", then ".bad1", ".bad2", ... numbered after the newest copy,
   *  and deletes the oldest copies beyond keep, logging each. Empty copies (a full disk) are removed
   *  first and never counted; a copy that fails part way is removed. Returns the copy's path, or an
   *  empty path after logging a failure. */
  static std::filesystem::path KeepBadCopy(const std::filesystem::path& path,
                                           std::size_t keep = SaveSettings::KeptBadCopies);
  /** The copies of unusable saves beside path, oldest (lowest number) first; empty files are no copies. */
  static std::vector<std::pair<std::uint64_t, std::filesystem::path>> BadCopies(const std::filesystem::path& path);
};

}  // namespace game
