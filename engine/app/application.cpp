/*
 * Keeps the application-wide state: data folder, language, focus, pause and quit flags with their
 * signals. The Notify methods take in state changes and pass them on to listeners, while opening
 * URLs and vibrating go out through the optional services of the current platform. All of it is
 * static, so it outlives any one user until Reset puts back the defaults.
 */
#include "engine/app/application.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {
// Follows the XDG convention: XDG_DATA_HOME first, then .local/share under HOME, and last a folder
// relative to the working directory. A variable that is set but empty counts as unset.
std::string DefaultDataPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/TorqueYard";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/TorqueYard";
  return "TorqueYardData";
}

// Only text is folded to lower case, and only its ASCII letters, so prefix must be passed in lower
// case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}
}  // namespace

const std::string& Application::PersistentDataPath() {
  // An empty string means not chosen yet, so the default folder is worked out and created on first
  // use only.
  if (persistentDataPath.empty()) {
    std::string path = DefaultDataPath();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A failure is logged but the path is still stored, so later calls return it without trying
    // again.
    if (ec) Log::Warning("cannot create the data folder {0}: {1}", path, ec.message());
    persistentDataPath = path;
  }
  return persistentDataPath;
}

// Throws before the assignment at the end, so a rejected folder leaves the previous path in force.
void Application::SetPersistentDataPath(const std::string& path) {
  if (path.empty()) throw std::invalid_argument("the data folder path is empty");
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path, ec))
    throw std::invalid_argument(fmt::format("cannot use {0} as the data folder: {1}", path,
                                            ec ? ec.message() : std::string("not a folder")));
  // Strip a trailing slash so callers can append "/save.config".
  std::string clean = path;
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  persistentDataPath = clean;
}

// Splits a locale into language and region after dropping the encoding and modifier: "zh_TW.UTF-8"
// gives "zh" and "TW", hence ChineseTraditional. Apart from the "hant" prefix, the comparisons are
// case-sensitive.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
  // Without a dot or at sign this is npos, and substr then keeps the whole text.
  auto dot = locale.find_first_of(".@");
  std::string_view base = locale.substr(0, dot);
  std::string_view lang = base.substr(0, base.find_first_of("_-"));
  // The + 1 skips the separator; the size test keeps substr in range when there is no region, as
  // in "en".
  std::string_view region = base.size() > lang.size() ? base.substr(lang.size() + 1) : std::string_view{};
  if (lang == "zh") {
    // The script tag is matched as a prefix because a region may follow it: "zh-Hant-HK" leaves
    // "Hant-HK" here.
    bool traditional = region == "TW" || region == "HK" || region == "MO" || StartsWithNoCase(region, "hant");
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  static constexpr std::pair<std::string_view, SystemLanguage> table[] = {
      {"en", SystemLanguage::English},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"de", SystemLanguage::German},     {"fr", SystemLanguage::French},     {"es", SystemLanguage::Spanish},
      {"pt", SystemLanguage::Portuguese}, {"it", SystemLanguage::Italian},    {"ru", SystemLanguage::Russian},
      {"tr", SystemLanguage::Turkish},    {"ar", SystemLanguage::Arabic},     {"th", SystemLanguage::Thai},
      {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian}, {"nl", SystemLanguage::Dutch},
      {"pl", SystemLanguage::Polish},
  };
  for (const auto& [code, value] : table)
    if (lang == code) return value;
  return SystemLanguage::Unknown;
}

SystemLanguage Application::DetectSystemLanguage() {
  // Listed in POSIX order of precedence. The first non-empty variable decides even if its language
  // is not recognised: LC_ALL=C gives Unknown although LANG may say de_DE.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return LanguageFromLocale(value);
  return SystemLanguage::Unknown;
}

std::string_view Application::LanguageName(SystemLanguage value) {
  switch (value) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::English: return "English";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::German: return "German";
    case SystemLanguage::French: return "French";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Italian: return "Italian";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Turkish: return "Turkish";
    case SystemLanguage::Arabic: return "Arabic";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Vietnamese: return "Vietnamese";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::Dutch: return "Dutch";
    case SystemLanguage::Polish: return "Polish";
  }
  // Reached only for a value outside the enumerators, such as a cast integer.
  return "Unknown";
}

void Application::NotifyFocus(bool hasFocus) {
  // Repeated reports of the same state are dropped, so listeners hear changes only. The flag is
  // stored before the signal, so they also read the new state.
  if (focused == hasFocus) return;
  focused = hasFocus;
  focusChanged.Invoke(hasFocus);
}

void Application::NotifyPause(bool isPaused) {
  if (paused == isPaused) return;
  paused = isPaused;
  pauseChanged.Invoke(isPaused);
}

void Application::NotifyQuit() {
  if (quitNotified) return;
  // Set before the signal, so a listener that leads back here does not start a second round. Only
  // Reset allows another.
  quitNotified = true;
  quitting.Invoke();
}

bool Application::IsOpenableUrl(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else
    return false;
  if (rest.empty()) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
  return true;
}

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("OpenURL refused {0}: only http and https addresses are opened", url);
    return false;
  }
  IPlatform* current = ::engine::Platform::Current();  // not the nested platform enum
  IUrlOpener* opener = current ? current->UrlOpener() : nullptr;
  if (!opener) {
    Log::Warning("OpenURL {0}: this platform cannot open web pages", url);
    return false;
  }
  // Starts as false, so success is reported only when the opener itself returned true.
  bool opened = false;
  Guarded("OpenURL", [&] { opened = opener->Open(url); });
  return opened;
}

// A missing platform or vibrator is passed over without a log line, unlike in OpenURL.
void Application::Vibrate(int milliseconds) {
  if (milliseconds <= 0) return;
  IPlatform* current = ::engine::Platform::Current();  // not the nested platform enum
  if (IVibrator* vibrator = current ? current->Vibrator() : nullptr)
    Guarded("Vibrate", [&] { vibrator->Vibrate(milliseconds); });
}

void Application::DefaultVibrate() {
  IPlatform* current = ::engine::Platform::Current();  // not the nested platform enum
  if (IVibrator* vibrator = current ? current->Vibrator() : nullptr)
    Guarded("DefaultVibrate", [&] { vibrator->DefaultVibrate(); });
}

// Fields are assigned directly instead of through the Notify methods, so no listener is called.
// Clearing the data path makes the next PersistentDataPath() work out the default folder again, so
// a custom folder has to be set after this call.
void Application::Reset() {
  platform = RuntimePlatform::Desktop;
  persistentDataPath.clear();
  language = SystemLanguage::English;
  focusChanged.RemoveAllListeners();
  pauseChanged.RemoveAllListeners();
  quitting.RemoveAllListeners();
  backPressed.RemoveAllListeners();
  focused = true;
  paused = false;
  quitRequested = false;
  quitNotified = false;
  targetFrameRate = -1;
  prefersReducedMotion = false;
}

}  // namespace engine
