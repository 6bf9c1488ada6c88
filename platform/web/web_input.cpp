#include "platform/web/web_input.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>

#include "engine/app/screen.h"
#include "platform/web/web_canvas.h"

namespace platform {

using engine::PointerInput;
using engine::PointerPhase;

namespace {
const char* const Window = EMSCRIPTEN_EVENT_TARGET_WINDOW;

// The canvas box's top-left corner in CSS pixels of the page's viewport.
EM_JS(double, CanvasLeft, (const char* selector), {
  var canvas = document.querySelector(UTF8ToString(selector));
  return canvas ? canvas.getBoundingClientRect().left : 0;
});
EM_JS(double, CanvasTop, (const char* selector), {
  var canvas = document.querySelector(UTF8ToString(selector));
  return canvas ? canvas.getBoundingClientRect().top : 0;
});

// Text goes into a hidden input element, so that a phone shows its keyboard and an input method
// can compose; what it receives is collected for the next poll. The element lies over the field
// being edited (so the input method's window opens beside it) and stays empty between events: a
// keyboard that deletes or submits says so through its events rather than through the element's
// text. The browser taking the focus away (a phone's keyboard closed, the tab left) ends the edit.
EM_JS(void, TextInputSet, (int on, double left, double top, double width, double height), {
  var input = document.getElementById("ty-text-input");
  if (!input) {
    input = document.createElement("input");
    input.id = "ty-text-input";
    input.type = "text";
    input.autocomplete = "off";
    input.setAttribute("autocapitalize", "off");
    input.setAttribute("autocorrect", "off");
    input.setAttribute("spellcheck", "false");
    input.setAttribute("enterkeyhint", "done");
    // 16 px text keeps a phone's browser from zooming into the element; taps go through it to the
    // canvas, which is where the game hears them.
    input.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;" +
                          "margin:0;font-size:16px;background:transparent;color:transparent;caret-color:transparent;" +
                          "pointer-events:none";
    // queue holds what was typed and the editing keys, in the order they came.
    var t = {queue: [], composition: null, composing: false, on: false, ended: false};
    t.type = function(text) {
      if (!text) return;
      var last = t.queue[t.queue.length - 1];
      if (typeof last === "string") t.queue[t.queue.length - 1] = last + text;
      else t.queue.push(text);
    };
    Module.tyText = t;
    input.addEventListener("compositionstart", function() { t.composing = true; });
    input.addEventListener("compositionupdate", function(e) { t.composition = e.data || ""; });
    input.addEventListener("compositionend", function(e) {
      t.composing = false;
      t.composition = "";
      t.type(e.data || "");
      input.value = "";
    });
    // Codes are the engine's editing keys plus one: left, right, home, end, backspace, delete, enter.
    var edits = {deleteContentBackward: 5, deleteWordBackward: 5, deleteContentForward: 6, deleteWordForward: 6,
                 insertLineBreak: 7, insertParagraph: 7};
    input.addEventListener("beforeinput", function(e) {
      if (t.composing || e.isComposing || !edits[e.inputType]) return;
      t.queue.push(edits[e.inputType]);
      e.preventDefault();
    });
    input.addEventListener("input", function(e) {
      if (t.composing || e.isComposing) return;
      t.type(input.value);
      input.value = "";
    });
    var codes = {ArrowLeft: 1, ArrowRight: 2, Home: 3, End: 4, Backspace: 5, Delete: 6, Enter: 7};
    input.addEventListener("keydown", function(e) {
      if (t.composing || e.isComposing || !codes[e.key]) return;
      t.queue.push(codes[e.key]);
      e.preventDefault();
    });
    input.addEventListener("blur", function() { if (t.on) t.ended = true; });
    document.body.appendChild(input);
  }
  var t = Module.tyText;
  t.on = !!on;
  t.ended = false;
  if (on) {
    input.style.left = left + "px";
    input.style.top = top + "px";
    input.style.width = Math.max(1, width) + "px";
    input.style.height = Math.max(1, height) + "px";
    input.value = "";
    input.focus({preventScroll: true});
  } else {
    t.composing = false;
    t.composition = null;
    t.queue.length = 0;
    input.blur();
  }
});
EM_JS(int, TextInputTakeEnded, (), {
  var t = Module.tyText;
  if (!t || !t.ended || t.queue.length) return 0;
  t.ended = false;
  return 1;
});
// A poll takes the text at the front of the queue and the keys right after it; text typed after
// those keys waits for the next poll, since the game applies a poll's text before its keys.
EM_JS(int, TextInputTakeTyped, (char* buffer, int size), {
  var t = Module.tyText;
  if (!t || typeof t.queue[0] !== "string") return 0;
  var text = t.queue[0];
  var room = size - 1;
  if (lengthBytesUTF8(text) <= room) {
    t.queue.shift();
    return stringToUTF8(text, buffer, size);
  }
  // Longer than the buffer (a long paste): whole characters up to the room, the rest next poll.
  var cut = 0;
  while (cut < text.length) {
    var next = cut + (text.codePointAt(cut) > 0xFFFF ? 2 : 1);
    if (lengthBytesUTF8(text.slice(0, next)) > room) break;
    cut = next;
  }
  t.queue[0] = text.slice(cut);
  return stringToUTF8(text.slice(0, cut), buffer, size);
});
EM_JS(int, TextInputTakeComposition, (char* buffer, int size), {
  var t = Module.tyText;
  if (!t || t.composition === null) return -1;
  var text = t.composition;
  t.composition = null;
  return stringToUTF8(text, buffer, size);
});
EM_JS(int, TextInputTakeKey, (), {
  var t = Module.tyText;
  return t && typeof t.queue[0] === "number" ? t.queue.shift() : 0;
});

WebInput& Self(void* userData) { return *static_cast<WebInput*>(userData); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* userData) {
  WebInput& input = Self(userData);
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button != 0) return EM_FALSE;
      input.MouseButton(true, e->clientX, e->clientY);
      return EM_TRUE;  // no text selection or drag of the canvas
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (e->button != 0) return EM_FALSE;
      input.MouseButton(false, e->clientX, e->clientY);
      return EM_FALSE;
    case EMSCRIPTEN_EVENT_MOUSEMOVE: input.MouseMove(e->clientX, e->clientY); return EM_FALSE;
    default: return EM_FALSE;
  }
}

// Touches are listened to here rather than through html5.h, so a touch the browser no longer lets
// the page cancel (one that began while the page was busy) is not cancelled: the browser says so
// on the console otherwise. The others are cancelled, so the browser makes no mouse copies of
// them, nor scrolls or zooms. Each changed touch goes to ty_web_touch with its phase (0 down,
// 1 move, 2 up, 3 cancel) and its position in CSS pixels from the canvas's top-left.
EM_JS(void, ListenTouches, (void* input, const char* selector), {
  var canvas = document.querySelector(UTF8ToString(selector));
  if (!canvas) return;
  if (canvas.tyTouchInput !== undefined) { canvas.tyTouchInput = input; return; }
  canvas.tyTouchInput = input;
  var phases = {touchstart: 0, touchmove: 1, touchend: 2, touchcancel: 3};
  var handler = function(e) {
    if (e.cancelable) e.preventDefault();
    if (!canvas.tyTouchInput) return;
    var box = canvas.getBoundingClientRect();
    for (var i = 0; i < e.changedTouches.length; ++i) {
      var t = e.changedTouches[i];
      Module._ty_web_touch(canvas.tyTouchInput, t.identifier, phases[e.type], t.clientX - box.left, t.clientY - box.top);
    }
  };
  Object.keys(phases).forEach(function(type) { canvas.addEventListener(type, handler, {passive: false}); });
});

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* userData) {
  return Self(userData).Key(e->code, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat) ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnFocus(int type, const EmscriptenFocusEvent* e, void* userData) {
  // The window's own focus only: an element of the page that gains or loses it is no way out.
  if (std::strcmp(e->nodeName, "#window") != 0) return EM_FALSE;
  Self(userData).Focus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* userData) {
  Self(userData).Visibility(e->hidden != 0);
  return EM_FALSE;
}

// pagehide has no html5.h callback: the page calls ty_web_page_hidden with the input.
EM_JS(void, ListenPageHide, (void* input), {
  Module.tyPageHideInput = input;
  if (Module.tyPageHideListening) return;
  Module.tyPageHideListening = true;
  window.addEventListener("pagehide", function() {
    if (Module.tyPageHideInput) Module._ty_web_page_hidden(Module.tyPageHideInput);
  });
});

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* userData) {
  Self(userData).Resized();
  return EM_FALSE;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void ty_web_page_hidden(void* input) { Self(input).PageHidden(); }

extern "C" EMSCRIPTEN_KEEPALIVE void ty_web_touch(void* input, int identifier, int phase, double x, double y) {
  static constexpr PointerPhase Phases[] = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up, PointerPhase::Cancel};
  if (phase < 0 || phase > 3) return;
  Self(input).Finger(identifier, Phases[phase], x, y);
}

// Hands the page's events to input, or stops them (input null); the one list serves both ways.
static void Listen(WebInput* input, const char* target) {
  auto on = [input](auto handler) { return input ? handler : nullptr; };
  emscripten_set_mousedown_callback(target, input, EM_TRUE, on(OnMouse));
  // Moves and releases are followed on the whole window, so a drag that leaves the canvas ends.
  emscripten_set_mouseup_callback(Window, input, EM_TRUE, on(OnMouse));
  emscripten_set_mousemove_callback(Window, input, EM_TRUE, on(OnMouse));
  ListenTouches(input, target);
  emscripten_set_keydown_callback(Window, input, EM_TRUE, on(OnKey));
  emscripten_set_keyup_callback(Window, input, EM_TRUE, on(OnKey));
  emscripten_set_focus_callback(Window, input, EM_TRUE, on(OnFocus));
  emscripten_set_blur_callback(Window, input, EM_TRUE, on(OnFocus));
  emscripten_set_visibilitychange_callback(input, EM_TRUE, on(OnVisibility));
  emscripten_set_resize_callback(Window, input, EM_TRUE, on(OnResize));
  ListenPageHide(input);
}

WebInput::WebInput(WebCanvas& canvas) : canvas(canvas) {
  Listen(this, canvas.Selector().c_str());
  queued.reserve(64);
}

WebInput::~WebInput() {
  Listen(nullptr, canvas.Selector().c_str());
}

void WebInput::Poll(std::vector<PointerInput>& pointers, engine::AppEvents& events) {
  pointers.insert(pointers.end(), queued.begin(), queued.end());
  queued.clear();
  if (queuedEvents.quit) events.quit = true;
  if (queuedEvents.back) events.back = true;
  if (queuedEvents.focus) events.focus = queuedEvents.focus;
  if (queuedEvents.pause) events.pause = queuedEvents.pause;
  if (queuedEvents.resizedWidth) {
    events.resizedWidth = queuedEvents.resizedWidth;
    events.resizedHeight = queuedEvents.resizedHeight;
  }
  if (queuedEvents.keySteer) events.keySteer = queuedEvents.keySteer;
  queuedEvents.Clear();
  if (!textInputOn) return;
  char text[512];
  if (int n = TextInputTakeTyped(text, sizeof text); n > 0) events.typed.append(text, static_cast<std::size_t>(n));
  if (int n = TextInputTakeComposition(text, sizeof text); n >= 0) events.composition = std::string(text, static_cast<std::size_t>(n));
  for (int code = TextInputTakeKey(); code > 0; code = TextInputTakeKey())
    if (code <= 7) events.editKeys.push_back(static_cast<engine::EditKey>(code - 1));
  // The browser took the focus from the element: the edit ends after what was typed, as Enter
  // ends it.
  if (TextInputTakeEnded()) events.editKeys.push_back(engine::EditKey::Enter);
}

void WebInput::SetTextInput(bool on, engine::Rect area) {
  textInputOn = on;
  // The field's screen rectangle (from the lower-left, in drawing-buffer pixels) in CSS pixels.
  const char* selector = canvas.Selector().c_str();
  const double sx = canvas.PixelsPerCssX() > 0 ? canvas.PixelsPerCssX() : 1;
  const double sy = canvas.PixelsPerCssY() > 0 ? canvas.PixelsPerCssY() : 1;
  const double top = engine::Screen::Height() - static_cast<double>(area.y) - static_cast<double>(area.height);
  TextInputSet(on ? 1 : 0, CanvasLeft(selector) + area.x / sx, CanvasTop(selector) + top / sy, area.width / sx,
               area.height / sy);
}

engine::Vector2 WebInput::CanvasToPixels(double canvasX, double canvasY) const {
  const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  const float x = static_cast<float>(canvasX * canvas.PixelsPerCssX());
  const float y = static_cast<float>(canvasY * canvas.PixelsPerCssY());
  // Row 0 of the page is the top; the engine's row 0 is the bottom.
  return {std::clamp(x, 0.0f, w - 1), std::clamp(h - 1.0f - y, 0.0f, h - 1)};
}

engine::Vector2 WebInput::ClientToPixels(double clientX, double clientY) const {
  const char* selector = canvas.Selector().c_str();
  return CanvasToPixels(clientX - CanvasLeft(selector), clientY - CanvasTop(selector));
}

void WebInput::Push(PointerInput input) {
  // Consecutive moves of one pointer collapse into the last: only where it ended up matters.
  if (input.phase == PointerPhase::Move && !queued.empty() && queued.back().phase == PointerPhase::Move &&
      queued.back().pointerId == input.pointerId) {
    queued.back() = input;
    return;
  }
  queued.push_back(input);
}

bool WebInput::MouseCopiesTouch() const {
  return emscripten_get_now() - lastTouchMs < MouseCopyMs;
}

void WebInput::MouseButton(bool down, double clientX, double clientY) {
  if (down == mouseDown) return;  // a release after a cancel, or a release of a press elsewhere
  if (down && MouseCopiesTouch()) return;  // the browser's mouse copy of a touch it could not hold back
  mouseDown = down;
  mousePosition = ClientToPixels(clientX, clientY);
  Push(PointerInput{0, down ? PointerPhase::Down : PointerPhase::Up, mousePosition});
}

void WebInput::MouseMove(double clientX, double clientY) {
  if (!mouseDown && MouseCopiesTouch()) return;
  mousePosition = ClientToPixels(clientX, clientY);
  Push(PointerInput{0, PointerPhase::Move, mousePosition});
}

void WebInput::Finger(long identifier, PointerPhase phase, double canvasX, double canvasY) {
  lastTouchMs = emscripten_get_now();
  const engine::Vector2 p = CanvasToPixels(canvasX, canvasY);
  auto held = std::find_if(fingers.begin(), fingers.end(), [&](const HeldFinger& f) { return f.identifier == identifier; });
  if (phase == PointerPhase::Down) {
    if (held != fingers.end()) return;
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const HeldFinger& f) { return f.pointerId == id; })) ++id;
    fingers.push_back(HeldFinger{identifier, id, p});
    Push(PointerInput{id, PointerPhase::Down, p});
    return;
  }
  if (held == fingers.end()) return;  // a finger let go of earlier (focus lost) moves or lifts
  const int id = held->pointerId;
  if (phase == PointerPhase::Move) {
    held->position = p;
  } else {
    fingers.erase(held);
  }
  Push(PointerInput{id, phase, p});
}

bool WebInput::Key(const char* code, bool down, bool repeat) {
  // While a field is edited the keys belong to the hidden input; Escape still ends the edit.
  if (textInputOn && std::strcmp(code, "Escape") != 0) return false;
  int slot = -1;
  if (std::strcmp(code, "ArrowLeft") == 0) slot = 0;
  else if (std::strcmp(code, "KeyA") == 0) slot = 1;
  else if (std::strcmp(code, "ArrowRight") == 0) slot = 2;
  else if (std::strcmp(code, "KeyD") == 0) slot = 3;
  else if (std::strcmp(code, "Escape") == 0) {
    if (down && !repeat) queuedEvents.back = true;
    return true;
  } else {
    return false;
  }
  if (repeat) return true;
  steerKeys[slot] = down;
  ReportKeys();
  return true;  // the arrows would scroll the page
}

void WebInput::ReportKeys() {
  const float left = (steerKeys[0] || steerKeys[1]) ? 1.0f : 0.0f;
  const float right = (steerKeys[2] || steerKeys[3]) ? 1.0f : 0.0f;
  const float axis = right - left;
  if (axis == reportedKeyAxis) return;
  reportedKeyAxis = axis;
  queuedEvents.keySteer = axis;
}

void WebInput::CancelAll() {
  for (bool& held : steerKeys) held = false;
  ReportKeys();
  // A press that loses the page can never see its release; end it without a click.
  if (mouseDown) queued.push_back(PointerInput{0, PointerPhase::Cancel, mousePosition});
  mouseDown = false;
  for (const HeldFinger& f : fingers) queued.push_back(PointerInput{f.pointerId, PointerPhase::Cancel, f.position});
  fingers.clear();
}

void WebInput::Changed() {
  if (changeHandler) changeHandler();
}

void WebInput::Focus(bool gained) {
  if (!gained) CancelAll();
  queuedEvents.focus = gained;
  Changed();
}

void WebInput::Visibility(bool hidden) {
  if (hidden) CancelAll();
  // Hidden, the page is left: the focus goes first (the leave time is written and the save
  // made), then the game pauses. Shown again, it comes back in the opposite order.
  if (hidden) {
    queuedEvents.focus = false;
    Changed();
    queuedEvents.pause = true;
    Changed();
    if (leaveHandler) leaveHandler();
  } else {
    queuedEvents.pause = false;
    Changed();
    queuedEvents.focus = true;
    Changed();
  }
}

void WebInput::PageHidden() { Visibility(true); }

void WebInput::Resized() {
  if (!canvas.RefreshSize()) return;
  queuedEvents.resizedWidth = canvas.DrawableWidth();
  queuedEvents.resizedHeight = canvas.DrawableHeight();
}

}  // namespace platform
