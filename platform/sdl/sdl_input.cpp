/*
 * Drains SDL's event queue once per Poll and sorts each event into the pointer list or the app
 * events. Translate does the sorting and keeps what is held between polls: the mouse button, the
 * fingers, the steering keys and the text input switch. Losing focus, minimising or going to the
 * background runs CancelAll, which ends everything held, because the matching releases may never
 * arrive. Later releases of cancelled pointers are then recognised by that cleared state and
 * dropped.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/screen.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

using engine::PointerInput;
using engine::PointerPhase;

void SdlInput::Poll(std::vector<PointerInput>& pointers, engine::AppEvents& events) {
  // Controllers start with the first Poll, so events fed straight to Translate before it open no
  // device.
  if (!controllersStarted) {
    controllersStarted = true;
    controllers->Start();
    // SDL starts with text input on for desktops; it is on only while a field is edited.
    if (!textInputOn) SDL_StopTextInput();
  }
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, pointers, events);
}

void SdlInput::SetTextInput(bool on, engine::Rect area) {
  textInputOn = on;
  if (!on) {
    SDL_StopTextInput();
    return;
  }
  float sx = window ? window->PixelScaleX() : 1.0f, sy = window ? window->PixelScaleY() : 1.0f;
  // The scales are divisors below, so a zero or negative one is replaced.
  if (sx <= 0) sx = 1;
  if (sy <= 0) sy = 1;
  const float h = static_cast<float>(engine::Screen::Height());
  // SDL wants window points measured from the top, so the area's upper edge is flipped and the
  // scale divided out: with a height of 960, a YMax of 140 and a scale of 2, the top is (960 -
  // 140) / 2 = 410.
  SDL_Rect rect{static_cast<int>(area.x / sx), static_cast<int>((h - area.YMax()) / sy), static_cast<int>(area.width / sx),
                static_cast<int>(area.height / sy)};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

// True means the key is used up, and Translate then skips steering, back and screenshot for it.
// Letters are used up without being added here, because their text arrives separately as
// SDL_TEXTINPUT.
bool SdlInput::EditKey(const SDL_KeyboardEvent& key, engine::AppEvents& events) {
  switch (key.keysym.sym) {
    case SDLK_LEFT: events.editKeys.push_back(engine::EditKey::Left); return true;
    case SDLK_RIGHT: events.editKeys.push_back(engine::EditKey::Right); return true;
    case SDLK_HOME: events.editKeys.push_back(engine::EditKey::Home); return true;
    case SDLK_END: events.editKeys.push_back(engine::EditKey::End); return true;
    case SDLK_BACKSPACE: events.editKeys.push_back(engine::EditKey::Backspace); return true;
    case SDLK_DELETE: events.editKeys.push_back(engine::EditKey::Delete); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: events.editKeys.push_back(engine::EditKey::Enter); return true;
    case SDLK_v:
      if ((key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) == 0) return false;
      // SDL hands over a copy of the clipboard that the caller must release with SDL_free.
      if (char* clip = SDL_GetClipboardText()) {
        events.typed += clip;
        SDL_free(clip);
      }
      return true;
    case SDLK_ESCAPE: return false;  // back: ends the edit
    default: return key.keysym.sym >= SDLK_SPACE && key.keysym.sym < SDLK_DELETE;  // typed letters, not steering
  }
}

// At scale 1 and a height of 960, window row 0 becomes 959 and row 959 becomes 0.
engine::Vector2 SdlInput::MouseToPixels(int x, int y) const {
  float sx = window ? window->PixelScaleX() : 1.0f, sy = window ? window->PixelScaleY() : 1.0f;
  float h = static_cast<float>(engine::Screen::Height());
  // Row 0 of the window is the top; the engine's row 0 is the bottom.
  return {static_cast<float>(x) * sx, h - 1.0f - static_cast<float>(y) * sy};
}

engine::Vector2 SdlInput::FingerToPixels(float x, float y) const {
  float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
  // Finger positions are fractions of the window, 0 to 1. The top edge, y = 0, would give h
  // itself, one past the last row, so the clamp brings it to h - 1.
  return {std::clamp(x * w, 0.0f, w - 1), std::clamp((1.0f - y) * h, 0.0f, h - 1)};
}

void SdlInput::Push(std::vector<PointerInput>& pointers, PointerInput input) {
  // Only the last entry is compared, and only moves merge, so presses, releases and other
  // pointers' moves keep their order.
  if (input.phase == PointerPhase::Move && !pointers.empty() && pointers.back().phase == PointerPhase::Move &&
      pointers.back().pointerId == input.pointerId) {
    pointers.back() = input;
    return;
  }
  pointers.push_back(input);
}

void SdlInput::SteerKey(int keycode, bool down, engine::AppEvents& events) {
  int slot = -1;
  switch (keycode) {
    case SDLK_LEFT: slot = 0; break;
    case SDLK_a: slot = 1; break;
    case SDLK_RIGHT: slot = 2; break;
    case SDLK_d: slot = 3; break;
    default: return;
  }
  // Each key has its own slot, so letting go of the left arrow while A is held keeps steering
  // left.
  steerKeys[slot] = down;
  ReportKeys(events);
}

void SdlInput::ReportKeys(engine::AppEvents& events) {
  const float left = (steerKeys[0] || steerKeys[1]) ? 1.0f : 0.0f;
  const float right = (steerKeys[2] || steerKeys[3]) ? 1.0f : 0.0f;
  // Opposite directions held together cancel out to 0.
  const float axis = right - left;
  // keySteer is written only on a change, so an unchanged axis leaves the caller's events
  // untouched.
  if (axis == reportedKeyAxis) return;
  reportedKeyAxis = axis;
  events.keySteer = axis;
}

void SdlInput::CancelAll(std::vector<PointerInput>& pointers, engine::AppEvents& events) {
  // Keys and controller directions held while the window goes lose their release too.
  for (bool& held : steerKeys) held = false;
  ReportKeys(events);
  if (auto stick = controllers->ReleaseAll()) events.controllerStick = *stick;
  // A press that loses the window can never see its release; end it without a click.
  if (mouseDown) pointers.push_back(PointerInput{0, PointerPhase::Cancel, mousePosition});
  mouseDown = false;
  // Each finger ends at its last stored position, which is why motion events update it.
  for (const HeldFinger& f : fingers) pointers.push_back(PointerInput{f.pointerId, PointerPhase::Cancel, f.position});
  fingers.clear();
}

void SdlInput::Translate(const SDL_Event& e, std::vector<PointerInput>& pointers, engine::AppEvents& events) {
  switch (e.type) {
    case SDL_QUIT: events.quit = true; break;
    case SDL_APP_WILLENTERBACKGROUND:
      CancelAll(pointers, events);
      events.pause = true;
      break;
    case SDL_APP_DIDENTERFOREGROUND: events.pause = false; break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.focus = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          CancelAll(pointers, events);
          events.focus = false;
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          CancelAll(pointers, events);
          events.pause = true;
          break;
        case SDL_WINDOWEVENT_RESTORED: events.pause = false; break;
        case SDL_WINDOWEVENT_CLOSE: events.quit = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: {
          int w = e.window.data1, h = e.window.data2;
          if (window) {
            // The event carries window points, so the size is refreshed first and the drawable's
            // pixels are passed on. Without a window the event's numbers are taken as pixels.
            window->RefreshSize();
            w = window->DrawableWidth();
            h = window->DrawableHeight();
          } else {
            engine::Screen::SetSize(w, h);
          }
          events.resizedWidth = w;
          events.resizedHeight = h;
          if (onResize) onResize(w, h);
          break;
        }
        default: break;
      }
      break;
    // Releases are handled even during text editing, so a steering key held when the edit began is
    // still let go.
    case SDL_KEYUP: SteerKey(e.key.keysym.sym, false, events); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto stick = controllers->Translate(e)) events.controllerStick = *stick;
      break;
    case SDL_TEXTINPUT:
      if (textInputOn) events.typed += e.text.text;
      break;
    case SDL_TEXTEDITING:
      // Each editing event carries the current composition, so it replaces the previous one,
      // whereas typed text is appended.
      if (textInputOn) events.composition = std::string(e.edit.text);
      break;
    case SDL_KEYDOWN:
      // This comes before the repeat check so that a held Backspace or arrow keeps editing. Escape
      // is not used up by EditKey and goes on to set back below.
      if (textInputOn && EditKey(e.key, events)) break;
      if (e.key.repeat) break;
      SteerKey(e.key.keysym.sym, true, events);
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) events.back = true;
      if ((e.key.keysym.sym == SDLK_F12 || e.key.keysym.sym == SDLK_PRINTSCREEN) && onScreenshot) onScreenshot();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches arrive as fingers; SDL's mouse copies of them would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mousePosition = MouseToPixels(e.button.x, e.button.y);
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // After CancelAll mouseDown is already false, so the late release matches it and no Up
      // follows the Cancel.
      if (down == mouseDown) break;  // a release after a cancel, or a doubled press
      mouseDown = down;
      Push(pointers, PointerInput{0, down ? PointerPhase::Down : PointerPhase::Up, mousePosition});
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mousePosition = MouseToPixels(e.motion.x, e.motion.y);
      // Moves are reported with the button up as well, so hovering reaches the pointer list.
      Push(pointers, PointerInput{0, PointerPhase::Move, mousePosition});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = static_cast<int>(e.tfinger.fingerId) + 1;
      engine::Vector2 p = FingerToPixels(e.tfinger.x, e.tfinger.y);
      // A finger counts as held from its Down until its Up or a cancel; the lookup decides whether
      // a later motion or lift is passed on.
      auto held = std::find_if(fingers.begin(), fingers.end(), [&](const HeldFinger& f) { return f.pointerId == id; });
      if (e.type == SDL_FINGERDOWN) {
        if (held == fingers.end()) fingers.push_back(HeldFinger{id, p});
        Push(pointers, PointerInput{id, PointerPhase::Down, p});
      } else if (held == fingers.end()) {
        break;  // a finger cancelled earlier (focus lost) keeps moving or lifts: ignore it
      } else if (e.type == SDL_FINGERMOTION) {
        held->position = p;
        Push(pointers, PointerInput{id, PointerPhase::Move, p});
      } else {
        fingers.erase(held);
        Push(pointers, PointerInput{id, PointerPhase::Up, p});
      }
      break;
    }
    default: break;
  }
}

}  // namespace platform
