#pragma once
// The running application as the game sees it: which platform it is on, where it may keep files,
// the player's language, focus and pause notices, quitting, and the few things it may ask of the
// phone (open a web page, vibrate). Main thread only.
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {

enum class RuntimePlatform { Desktop, Headless, Android, IPhone, Editor };

enum class SystemLanguage {
  Unknown,
  English,
  ChineseSimplified,
  ChineseTraditional,
  Japanese,
  Korean,
  German,
  French,
  Spanish,
  Portuguese,
  Italian,
  Russian,
  Turkish,
  Arabic,
  Thai,
  Vietnamese,
  Indonesian,
  Dutch,
  Polish,
};

class Application {
 public:
  using Platform = RuntimePlatform;

  static RuntimePlatform GetPlatform() { return platform; }
  static void SetPlatform(RuntimePlatform value) { platform = value; }
  static bool IsMobilePlatform() { return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhone; }

  /** The folder for the save file and logs; on first use without SetPersistentDataPath it is
   *  $XDG_DATA_HOME/TorqueYard (or ~/.local/share/TorqueYard), created if missing. */
  static const std::string& PersistentDataPath();
  /** Uses (and creates) this folder; an empty path or one that cannot be created is an argument
   *  error and leaves the previous folder in place. */
  static void SetPersistentDataPath(const std::string& path);

  static SystemLanguage GetSystemLanguage() { return language; }
  static void SetSystemLanguage(SystemLanguage value) { language = value; }
  /** The language of a POSIX locale name ("zh_CN.UTF-8" → ChineseSimplified, "C" → Unknown). */
  static SystemLanguage LanguageFromLocale(std::string_view locale);
  /** The desktop's language from LC_ALL, LC_MESSAGES or LANG, whichever is set first. */
  static SystemLanguage DetectSystemLanguage();
  static std::string_view LanguageName(SystemLanguage value);

  /** Invoked with true when the window gains focus and false when it loses it. */
  static Signal<bool>& FocusChanged() { return focusChanged; }
  /** Invoked with true when the app goes to the background and false when it comes back. */
  static Signal<bool>& PauseChanged() { return pauseChanged; }
  /** Invoked once just before the application ends. */
  static Signal<>& Quitting() { return quitting; }
  /** The phone's back gesture or the desktop's Escape key. */
  static Signal<>& BackPressed() { return backPressed; }
  static void NotifyBack() { backPressed.Invoke(); }
  static bool IsFocused() { return focused; }
  static bool IsPaused() { return paused; }

  /** Called by the platform; listeners run only when the state actually changes. */
  static void NotifyFocus(bool hasFocus);
  static void NotifyPause(bool isPaused);
  /** Called by the frame loop as it ends; runs the Quitting listeners once. */
  static void NotifyQuit();

  /** Asks the frame loop to end after the current frame. */
  static void RequestQuit() { quitRequested = true; }
  static bool IsQuitRequested() { return quitRequested; }

  /** Opens an http:// or https:// address in the browser through the platform; any other address
   *  is refused with a log line. True when the platform took it. */
  static bool OpenURL(const std::string& url);
  /** True for an address OpenURL would pass on: http or https, no spaces or control characters. */
  static bool IsOpenableUrl(std::string_view url);
  /** A pulse of the phone's motor, through the platform; nothing without a vibrator. */
  static void Vibrate(int milliseconds);
  static void DefaultVibrate();

  /** Frames per second the loop aims for; -1 means the platform's default (the display rate). */
  static int TargetFrameRate() { return targetFrameRate; }
  static void SetTargetFrameRate(int fps) { targetFrameRate = fps <= 0 ? -1 : fps; }

  /** Whether the desktop or the browser asks for less motion (the page's prefers-reduced-motion);
   *  a fresh record takes it as its first choice. */
  static bool PrefersReducedMotion() { return prefersReducedMotion; }
  static void SetPrefersReducedMotion(bool value) { prefersReducedMotion = value; }

  /** Back to start-up state, listeners included (tests). */
  static void Reset();

 private:
  static inline RuntimePlatform platform = RuntimePlatform::Desktop;
  static inline std::string persistentDataPath;
  static inline SystemLanguage language = SystemLanguage::English;
  static inline Signal<bool> focusChanged;
  static inline Signal<bool> pauseChanged;
  static inline Signal<> quitting;
  static inline Signal<> backPressed;
  static inline bool focused = true;
  static inline bool paused = false;
  static inline bool quitRequested = false;
  static inline bool quitNotified = false;
  static inline int targetFrameRate = -1;
  static inline bool prefersReducedMotion = false;
};

}  // namespace engine
