#pragma once
// The page's mouse, touch and keyboard as engine pointers and app events. The browser calls the
// event handlers between frames; they queue what happened and Poll hands it over in order, as
// SDL's queue does on the desktop. The left mouse button is pointer 0 and each finger takes the
// lowest free pointer id from 1 up. Positions are drawing-buffer pixels from the canvas's
// lower-left corner. A press follows the mouse outside the canvas until its release. The left
// and right arrows, A and D steer, Escape is the back button; a page that loses focus or is
// hidden lets go of every pointer and key.
//
// A hidden page runs no frames, so a change of focus or visibility cannot wait for the next Poll:
// each one is handed over at once, in the order the browser reported them, through the handler
// set with SetChangeHandler (which polls). A hidden page, and a page being left (pagehide, which
// a reload or a close sends), has lost the focus and is paused; a page shown again has both back.
#include <functional>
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
  /** Runs right after each change of focus or visibility was queued; it should Poll (through the
   *  frame loop's input step) so the game hears the change before anything else happens. */
  void SetChangeHandler(std::function<void()> handler) { changeHandler = std::move(handler); }
  /** Runs when the page is hidden or left, after the focus loss was handed over: the game then
   *  writes its leave time and its save even when the focus had gone before (the page kept
   *  running, unfocused, until now). */
  void SetLeaveHandler(std::function<void()> handler) { leaveHandler = std::move(handler); }

  // What the browser's handlers report, in page terms (CSS pixels from the page's top-left);
  // public so the handlers, which are plain functions, can call them.
  void MouseButton(bool down, double clientX, double clientY);
  void MouseMove(double clientX, double clientY);
  void Finger(long identifier, engine::PointerPhase phase, double canvasX, double canvasY);
  /** A steering or back key; false for a key the game does not use (the page keeps it). */
  bool Key(const char* code, bool down, bool repeat);
  void Focus(bool gained);
  void Visibility(bool hidden);
  /** The page is being left (hidden for good, or kept in the browser's back-forward cache). */
  void PageHidden();
  void Resized();

 private:
  engine::Vector2 CanvasToPixels(double canvasX, double canvasY) const;
  engine::Vector2 ClientToPixels(double clientX, double clientY) const;
  void Push(engine::PointerInput input);
  void CancelAll();
  void ReportKeys();
  void Changed();
  /** True shortly after a touch: mouse events then are the browser's copies of it. */
  bool MouseCopiesTouch() const;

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
  std::function<void()> changeHandler;
  std::function<void()> leaveHandler;
  static constexpr double MouseCopyMs = 800;
  double lastTouchMs = -1e9;
};

}  // namespace platform
