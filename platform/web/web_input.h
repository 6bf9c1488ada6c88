#pragma once
// The page's mouse, touch and keyboard as engine pointers and app events. The browser calls the
// event handlers between frames; they queue what happened and Poll hands it over in order, as
// SDL's queue does on the desktop. The left mouse button is pointer 0 and each finger takes the
// lowest free pointer id from 1 up. Positions are drawing-buffer pixels from the canvas's
// lower-left corner. A press follows the mouse outside the canvas until its release. The left
// and right arrows, A and D steer, Escape is the back button; a page that loses focus or is
// hidden lets go of every pointer and key, and a hidden page pauses the game.
#include <vector>

#include "engine/platform/input_source.h"

namespace platform {

class WebCanvas;

class WebInput : public engine::IInputSource {
 public:
  /** Listens on the canvas, the window and the document until destroyed. */
  explicit WebInput(WebCanvas& canvas);
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;
  ~WebInput() override;

  void Poll(std::vector<engine::PointerInput>& pointers, engine::AppEvents& events) override;
  /** Focuses (or lets go of) a hidden input element, which opens a phone's keyboard. */
  void SetTextInput(bool on, engine::Rect area) override;

  // What the browser's handlers report, in page terms (CSS pixels from the page's top-left);
  // public so the handlers, which are plain functions, can call them.
  void MouseButton(bool down, double clientX, double clientY);
  void MouseMove(double clientX, double clientY);
  void Finger(long identifier, engine::PointerPhase phase, double canvasX, double canvasY);
  /** A steering or back key; false for a key the game does not use (the page keeps it). */
  bool Key(const char* code, bool down, bool repeat);
  void Focus(bool gained);
  void Visibility(bool hidden);
  void Resized();

 private:
  engine::Vector2 CanvasToPixels(double canvasX, double canvasY) const;
  engine::Vector2 ClientToPixels(double clientX, double clientY) const;
  void Push(engine::PointerInput input);
  void CancelAll();
  void ReportKeys();

  WebCanvas& canvas;
  std::vector<engine::PointerInput> queued;
  engine::AppEvents queuedEvents;
  bool mouseDown = false;
  engine::Vector2 mousePosition{0, 0};
  struct HeldFinger {
    long identifier;
    int pointerId;
    engine::Vector2 position;
  };
  std::vector<HeldFinger> fingers;
  /** Held steering keys: left arrow, A, right arrow, D. */
  bool steerKeys[4] = {false, false, false, false};
  float reportedKeyAxis = 0;
  bool textInputOn = false;
};

}  // namespace platform
