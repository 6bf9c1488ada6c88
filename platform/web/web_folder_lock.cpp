#include "platform/web/web_folder_lock.h"

#include <emscripten/emscripten.h>

#include "platform/web/web_storage.h"

namespace platform {
namespace {
// The page's notice line (shell.html has one; a page without it gets one over the canvas).
EM_JS(void, ShowNotice, (const char* text), {
  var notice = document.getElementById("notice");
  if (!notice) {
    notice = document.createElement("div");
    notice.id = "notice";
    document.body.appendChild(notice);
  }
  notice.textContent = UTF8ToString(text);
  notice.hidden = false;
});
}  // namespace

void WebFolderLock::Install() { engine::DataFolderLock::SetAcquirer(&WebFolderLock::Acquire); }

std::unique_ptr<engine::DataFolderLock> WebFolderLock::Acquire(const std::string&, std::string& problem) {
  if (WebStorage::OwnsFolder()) return std::make_unique<WebFolderLock>();
  problem = "the game is open in another tab";
  ShowNotice(Notice);
  return nullptr;
}

}  // namespace platform
