#pragma once
// Mouse and touch as engine pointers, and window happenings as app events. The left mouse button
// is pointer 0 and finger n is pointer n + 1, so a touch screen laptop can use both. Positions are
// drawable pixels from the lower-left corner, as the engine's UI expects. Consecutive moves of one
// pointer within a poll collapse into the last, since only where it ended up matters to the UI.
// The left and right arrows, A and D, and a game controller steer; a window that loses focus
// lets go of them as it does of the pointers.
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/input_source.h"
#include "platform/sdl/sdl_game_controllers.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace platform {

class SdlWindow;

class SdlInput : public engine::IInputSource {
 public:
  /** window converts window points to pixels; null (tests) takes positions as pixels. */
  explicit SdlInput(SdlWindow* window) : window(window), controllers(std::make_unique<SdlGameControllers>()) {}

  void Poll(std::vector<engine::PointerInput>& pointers, engine::AppEvents& events) override;
  /** SDL's text input, with the input method's window placed by the field. */
  void SetTextInput(bool on, engine::Rect area) override;
  /** Handles one SDL event as Poll does (tests feed events through it). */
  void Translate(const SDL_Event& event, std::vector<engine::PointerInput>& pointers, engine::AppEvents& events);

  /** Called with the new drawable size after the window changed size. */
  void SetResizeHandler(std::function<void(int, int)> handler) { onResize = std::move(handler); }
  /** Called when F12 or Print Screen is pressed. */
  void SetScreenshotHandler(std::function<void()> handler) { onScreenshot = std::move(handler); }

 private:
  engine::Vector2 MouseToPixels(int x, int y) const;
  engine::Vector2 FingerToPixels(float x, float y) const;
  void Push(std::vector<engine::PointerInput>& pointers, engine::PointerInput input);
  void CancelAll(std::vector<engine::PointerInput>& pointers, engine::AppEvents& events);
  void SteerKey(int keycode, bool down, engine::AppEvents& events);
  void ReportKeys(engine::AppEvents& events);
  /** A key while text is edited: editing keys and the paste shortcut; true if it was one. */
  bool EditKey(const SDL_KeyboardEvent& key, engine::AppEvents& events);

  SdlWindow* window;
  std::function<void(int, int)> onResize;
  std::function<void()> onScreenshot;
  bool mouseDown = false;
  bool textInputOn = false;
  engine::Vector2 mousePosition{0, 0};
  struct HeldFinger {
    int pointerId;
    engine::Vector2 position;
  };
  std::vector<HeldFinger> fingers;
  /** Held steering keys: left arrow, A, right arrow, D. */
  bool steerKeys[4] = {false, false, false, false};
  float reportedKeyAxis = 0;
  std::unique_ptr<SdlGameControllers> controllers;
  bool controllersStarted = false;
};

}  // namespace platform
