#pragma once
// Reading and writing the save file on disk. Writing never leaves a half-written save behind, and
// a file that could not be used is copied aside before it is replaced, so one bad byte never
// silently costs a player the career.
#include <filesystem>
#include <string>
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
  static SaveLoadResult Load(const std::filesystem::path& path, const SaveSettings::Key& key);
  /** Writes a temporary file beside path, flushes it to disk and renames it over path. On failure
   *  the old file stays, the failure is logged and false is returned. */
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
  /** Copies the file to path + ".bad" (or ".bad1", ".bad2", ... when earlier copies exist). Returns
   *  the copy's path, or an empty path after logging a failure. */
  static std::filesystem::path KeepBadCopy(const std::filesystem::path& path);
};

}  // namespace game
