#include "platform/web/web_storage.h"

#include <emscripten/emscripten.h>

#include "platform/web/web_folder_lock.h"

namespace platform {
namespace {
// A page being reloaded lets go of its lock a moment after the new page asks for it: the new
// page waits this long before it believes another tab holds the folder.
constexpr int LockWaitMilliseconds = 3000;

EM_JS(void, StorageMount, (const char* path, const char* saveName, int lockWait, const char* noticeText), {
  var notice = UTF8ToString(noticeText);
  var showNotice = function() {
    var line = document.getElementById("notice");
    if (!line) return;
    line.textContent = notice;
    line.hidden = false;
  };
  var folder = UTF8ToString(path);
  var savePath = folder + "/" + UTF8ToString(saveName);
  var storage = Module.tyStorage = {
    ready: false, folderRead: false, lockAnswered: false, owner: true, copying: false, again: false,
    copies: 0, keptCopies: 0, folder: folder, copyKey: "torqueyard:" + savePath, restored: false
  };
  var settle = function() { storage.ready = storage.folderRead && storage.lockAnswered; };

  var local = null;
  try { local = window.localStorage; } catch (e) { local = null; }
  var toBase64 = function(bytes) {
    var text = "";
    for (var i = 0; i < bytes.length; i += 32768)
      text += String.fromCharCode.apply(null, bytes.subarray(i, Math.min(i + 32768, bytes.length)));
    return btoa(text);
  };
  // The copy kept in local storage replaces what IndexedDB gave when it is whole and differs.
  var restoreKeptCopy = function() {
    if (!local) return;
    var text = local.getItem(storage.copyKey);
    if (!text) return;
    var bytes;
    try {
      var copy = JSON.parse(text);
      var binary = atob(copy.data);
      if (binary.length !== copy.size) throw "it holds " + binary.length + " of " + copy.size + " bytes";
      bytes = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    } catch (e) {
      console.warn("torqueyard: the quick copy of the save is not whole (" + e + "); the save from IndexedDB is used");
      return;
    }
    var same = false;
    try {
      var stored = FS.readFile(savePath);
      same = stored.length === bytes.length && stored.every(function(b, i) { return b === bytes[i]; });
    } catch (e) { same = false; }
    if (same) return;
    FS.writeFile(savePath, bytes);
    storage.restored = true;
  };

  // Pages without Web Locks (served over plain http to another machine) hold the folder through a
  // lease in local storage instead: the holder renews it every second and gives it up when the
  // page goes, so a tab that crashed loses it when it runs out. A holder whose timers the browser
  // slowed down (a tab hidden for long) still answers on a broadcast channel. A tab that finds its
  // lease taken by another (it was frozen or cached, and the other tab started meanwhile) stops
  // saving and says so.
  var leaseLock = function(local) {
    // How long a lease lasts unless renewed, how often its holder renews it, how long a new holder
    // waits for a tab starting at the same moment to overwrite it, and how long a tab that found a
    // run-out lease waits for its holder to answer on the channel.
    var leaseMilliseconds = 8000, leaseBeatMilliseconds = 1000, leaseSettleMilliseconds = 300;
    var leaseAskMilliseconds = 1000;
    var key = "torqueyard-lock:" + folder;
    var id = Math.random().toString(36).slice(2) + Date.now().toString(36);
    var channel = typeof BroadcastChannel === "function" ? new BroadcastChannel(key) : null;
    var holding = false, heard = false, asked = 0, beat = 0;
    var started = Date.now();
    var read = function() {
      try { return JSON.parse(local.getItem(key) || "null"); } catch (e) { return null; }
    };
    var write = function() {
      try { local.setItem(key, JSON.stringify({id: id, until: Date.now() + leaseMilliseconds})); } catch (e) {}
    };
    var answer = function(owner) {
      storage.owner = owner;
      if (!owner && holding) { holding = false; clearInterval(beat); }
      if (!storage.lockAnswered) { storage.lockAnswered = true; settle(); }
    };
    if (channel) channel.onmessage = function(e) {
      if (e.data === "ask" && holding) channel.postMessage("held");
      else if (e.data === "held" && !holding) heard = true;
    };
    var renew = function() {
      var lease = read();
      if (lease && lease.id !== id && lease.until > Date.now()) {
        answer(false);
        showNotice();
        return;
      }
      write();
    };
    var claim = function() {
      write();
      // Two tabs that start together both write: the one whose lease was overwritten gives way.
      setTimeout(function() {
        var lease = read();
        if (heard || (lease && lease.id !== id)) { answer(false); return; }
        holding = true;
        beat = setInterval(renew, leaseBeatMilliseconds);
        answer(true);
      }, leaseSettleMilliseconds);
    };
    var look = function() {
      if (heard) { answer(false); return; }
      var lease = read();
      var now = Date.now();
      if (!lease) { claim(); return; }
      if (lease.until > now) {
        // A living holder renews its lease; a page being reloaded has just given it up.
        if (now - started >= lockWait) { answer(false); return; }
      } else if (channel && !asked) {
        asked = now;
        channel.postMessage("ask");
      } else if (!channel || now - asked >= leaseAskMilliseconds) {
        claim();
        return;
      }
      setTimeout(look, 200);
    };
    window.addEventListener("pagehide", function() {
      if (!holding) return;
      var lease = read();
      try { if (lease && lease.id === id) local.removeItem(key); } catch (e) {}
    });
    // Back from the browser's page cache: hold the lease again unless another tab took it.
    window.addEventListener("pageshow", function(e) { if (e.persisted && holding) renew(); });
    look();
  };

  try {
    FS.mkdirTree(folder);
    if (typeof indexedDB === "undefined") throw "this page has no IndexedDB";
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    console.warn("torqueyard: the save folder could not be mounted (" + e + "): progress is not kept");
    storage.folderRead = storage.lockAnswered = true;
    settle();
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) console.warn("torqueyard: the saved game could not be read from this browser (" + error + ")");
    try {
      restoreKeptCopy();
    } catch (e) {
      console.warn("torqueyard: the quick copy of the save could not be read (" + e + ")");
    }
    storage.folderRead = true;
    settle();
  });

  // The lock is held until the page goes (its callback never finishes).
  if (typeof navigator !== "undefined" && navigator.locks && typeof AbortController !== "undefined") {
    var abort = new AbortController();
    var timer = setTimeout(function() { abort.abort(); }, lockWait);
    navigator.locks.request("torqueyard-data:" + folder, {signal: abort.signal}, function() {
      clearTimeout(timer);
      storage.owner = true;
      storage.lockAnswered = true;
      settle();
      return new Promise(function() {});
    }).catch(function(e) {
      // Only a wait that ran out means another tab; a lock manager that fails lets this tab save.
      if (e && e.name === "AbortError") storage.owner = false;
      else console.warn("torqueyard: the browser's lock for the save could not be asked for (" + e + ")");
      storage.lockAnswered = true;
      settle();
    });
  } else if (local) {
    leaseLock(local);
  } else {
    storage.lockAnswered = true;
    settle();
  }

  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function() {
      if (document.visibilityState === "hidden") Module.tyPersist();
    });
    window.addEventListener("pagehide", function() { Module.tyPersist(); });
  }
  Module.tyKeepCopy = function() {
    if (!storage.ready || !storage.owner || !local) return;
    try {
      var bytes = FS.readFile(savePath);
      local.setItem(storage.copyKey, JSON.stringify({size: bytes.length, data: toBase64(bytes)}));
      storage.keptCopies++;
    } catch (e) {
      // An older copy must not stand in for this save at the next start.
      try { local.removeItem(storage.copyKey); } catch (e2) {}
      if (!storage.copyWarned) {
        storage.copyWarned = true;
        console.warn("torqueyard: no quick copy of the save in local storage (" + e + "); IndexedDB keeps it");
      }
    }
  };
  Module.tyPersist = function() {
    if (!storage.ready || !storage.owner) return;
    if (storage.copying) { storage.again = true; return; }
    storage.copying = true;
    FS.syncfs(false, function(error) {
      storage.copying = false;
      storage.copies++;
      if (error) console.error("torqueyard: the save could not be copied to this browser's storage (" + error + ")");
      if (storage.again) { storage.again = false; Module.tyPersist(); }
    });
  };
});

EM_JS(int, StorageReady, (void), { return Module.tyStorage && Module.tyStorage.ready ? 1 : 0; });
EM_JS(int, StorageOwned, (void), { return Module.tyStorage && Module.tyStorage.owner ? 1 : 0; });
EM_JS(void, StorageWritten, (void), {
  if (Module.tyKeepCopy) Module.tyKeepCopy();
  if (Module.tyPersist) Module.tyPersist();
});
EM_JS(void, StoragePersist, (void), { if (Module.tyPersist) Module.tyPersist(); });
EM_JS(int, StorageCopies, (void), { return Module.tyStorage ? Module.tyStorage.copies : 0; });
}  // namespace

void WebStorage::Mount(const std::string& path, const std::string& saveFile) {
  StorageMount(path.c_str(), saveFile.c_str(), LockWaitMilliseconds, WebFolderLock::Notice);
}
bool WebStorage::Ready() { return StorageReady() != 0; }
bool WebStorage::OwnsFolder() { return StorageOwned() != 0; }
void WebStorage::Written() { StorageWritten(); }
void WebStorage::Persist() { StoragePersist(); }
int WebStorage::CopiesFinished() { return StorageCopies(); }

}  // namespace platform
