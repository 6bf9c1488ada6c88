#pragma once
// The persistent data folder of the page: a folder of the in-memory file system mounted on the
// page's IndexedDB. Its files are read from IndexedDB once when the page opens (the game starts
// after that), and copied back after every save write and when the page is hidden, one copy at a
// time: writes that land while a copy runs are taken by one more copy after it.
#include <string>

namespace platform {

class WebStorage {
 public:
  /** Mounts path on IndexedDB and starts reading it back; Ready() says when that is done. */
  static void Mount(const std::string& path);
  /** True once the folder holds what IndexedDB had (or IndexedDB failed, which is logged: the
   *  game then plays without a lasting save rather than not at all). */
  static bool Ready();
  /** Copies the folder to IndexedDB soon; safe to call at any rate. */
  static void Persist();
  /** Copies finished so far (tests of the page read it). */
  static int CopiesFinished();
};

}  // namespace platform
