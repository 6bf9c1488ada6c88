#pragma once
// The persistent data folder of the page: a folder of the in-memory file system mounted on the
// page's IndexedDB. Its files are read from IndexedDB once when the page opens (the game starts
// after that), and copied back after every save write and when the page is hidden, one copy at a
// time: writes that land while a copy runs are taken by one more copy after it.
//
// A copy to IndexedDB takes a while, and a page being closed or reloaded does not wait for it. So
// every save is also kept, at once and whole, in the page's local storage; at the next start that
// copy (always the newest complete one: it is written before IndexedDB hears of the save) replaces
// the save file read from IndexedDB. Were local storage full, its copy is dropped rather than left
// behind an older save.
//
// One tab per browser profile saves: the page asks for the folder's Web Lock before the game
// starts and holds it until the page goes. A tab that cannot have it (the game is open in another
// tab) plays on the career it read but never writes, neither to IndexedDB nor to local storage.
// A page without Web Locks (served over plain http to another machine) holds a lease in local
// storage instead, renewed every second and given up when the page goes, so the lease of a tab
// that died runs out within seconds; a tab that finds its lease taken by another stops saving and
// says so.
#include <string>

namespace platform {

class WebStorage {
 public:
  /** Mounts path on IndexedDB, starts reading it back and asks for the folder's lock; Ready()
   *  says when both are done. saveFile is the name of the save in the folder. */
  static void Mount(const std::string& path, const std::string& saveFile);
  /** True once the folder holds what the browser kept (or IndexedDB failed, which is logged: the
   *  game then plays without a lasting save rather than not at all) and the lock has answered. */
  static bool Ready();
  /** True when this tab holds the folder's lock or lease (or the browser has neither). */
  static bool OwnsFolder();
  /** The save file was written: keeps its copy in local storage now and copies the folder to
   *  IndexedDB soon. Nothing in a tab that does not own the folder. */
  static void Written();
  /** Copies the folder to IndexedDB soon; safe to call at any rate. */
  static void Persist();
  /** Copies finished so far (tests of the page read it). */
  static int CopiesFinished();
};

}  // namespace platform
