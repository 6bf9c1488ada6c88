#include "platform/web/web_storage.h"

#include <emscripten/emscripten.h>

namespace platform {
namespace {
EM_JS(void, StorageMount, (const char* path), {
  var folder = UTF8ToString(path);
  var storage = Module.tyStorage = {ready: false, copying: false, again: false, copies: 0, folder: folder};
  try {
    FS.mkdirTree(folder);
    if (typeof indexedDB === "undefined") throw "this page has no IndexedDB";
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    console.warn("torqueyard: the save folder could not be mounted (" + e + "): progress is not kept");
    storage.ready = true;
    return;
  }
  FS.syncfs(true, function(error) {
    if (error) console.warn("torqueyard: the saved game could not be read from this browser (" + error + ")");
    storage.ready = true;
  });
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function() {
      if (document.visibilityState === "hidden") Module.tyPersist();
    });
    window.addEventListener("pagehide", function() { Module.tyPersist(); });
  }
  Module.tyPersist = function() {
    if (!storage.ready) return;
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
EM_JS(void, StoragePersist, (void), { if (Module.tyPersist) Module.tyPersist(); });
EM_JS(int, StorageCopies, (void), { return Module.tyStorage ? Module.tyStorage.copies : 0; });
}  // namespace

void WebStorage::Mount(const std::string& path) { StorageMount(path.c_str()); }
bool WebStorage::Ready() { return StorageReady() != 0; }
void WebStorage::Persist() { StoragePersist(); }
int WebStorage::CopiesFinished() { return StorageCopies(); }

}  // namespace platform
